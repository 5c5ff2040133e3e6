/*
 * Turns each contact that has a body into a push away from the pad's centre, run as a routine of
 * the pad so that disabling the pad ends it.
 */
#include "hazards/Bouncy.h"

#include "hazards/FadingPush.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/physics/Collision.h"

namespace bf {

namespace {
using S = Bouncy::Settings;
const bool kRegistered = ComponentRegistrar<Bouncy>("Bouncy")
                             .Field("_BounceForce", &Bouncy::settings, &S::_BounceForce)
                             .Field("_ForceMode", &Bouncy::settings, &S::_ForceMode)
                             .Field("_BounceFrames", &Bouncy::settings, &S::_BounceFrames)
                             .Register();
}

void Bouncy::OnCollisionEnter(const Collision& collision) {
  // GetContact(0) below needs at least one contact point.
  if (collision.contactCount() == 0) return;
  Rigidbody* body = collision.rigidbody;
  if (body == nullptr) return;
  const Vec3 p = collision.GetContact(0).point;
  const Vec3 pad = transform().position();
  // Not normalised: an edge hit bounces harder than a centre hit.
  const Vec3 force = settings._BounceForce * Vec3(p.x - pad.x, p.y - pad.y, 0.0f);
  // The body goes in as a Ref because the push outlasts this callback.
  StartRoutine(
      FadingPush(Ref<Rigidbody>(body), force, settings._BounceFrames, settings._ForceMode, WhenBodyGone::EndPush));
}

void Bouncy::OnDisable() { StopAllRoutines(); }

}  // namespace bf
