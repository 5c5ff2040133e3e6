/*
 * On a high enough contact, this replays the swing tween, starts a fading push on the body that
 * landed and schedules the re-arm. _Ishit blocks further hits from the moment of firing until the
 * delayed acacacac clears it, and a swing tween that is still enabled blocks them as well.
 */
#include "hazards/Lever.h"

#include "hazards/FadingPush.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/physics/Collision.h"
#include "platform/tween/TweenRotation.h"

namespace bf {

namespace {
using S = Lever::Settings;
const bool kRegistered = ComponentRegistrar<Lever>("Lever")
                             .Field("tweenRotation", &Lever::settings, &S::tweenRotation)
                             .Field("_Force", &Lever::settings, &S::_Force)
                             .Field("_ForceMode", &Lever::settings, &S::_ForceMode)
                             .Field("_BounceFrames", &Lever::settings, &S::_BounceFrames)
                             .Field("_TimeDelay", &Lever::settings, &S::_TimeDelay)
                             .Field("_IsLeft", &Lever::settings, &S::_IsLeft)
                             .Field("_1", &Lever::settings, &S::_1)
                             .Method("acacacac", &Lever::acacacac)
                             .Register();

constexpr float kMinLength = 0.00001f;
}  // namespace

Vec3 Lever::CatapultDirection(const Vec3& p, const Vec3& q, bool isLeft) {
  const Vec2 p2(p.x, p.y);
  const Vec2 q2(q.x, q.y);
  // For p = (1, 2) and q = (1, 0) the dot product is 1, so r = (1, 2) - 2 * (1, 0) = (-1, 2);
  // isLeft turns that into (1, 2).
  Vec2 r = p2 - 2.0f * glm::dot(p2, q2) * q2;
  if (isLeft) r.x = -r.x;
  const float length = glm::length(r);
  // A result too short to normalise becomes zero, which avoids dividing by zero; the lever then
  // still swings, but the push has no force.
  return length > kMinLength ? Vec3(r / length, 0.0f) : Vec3(0.0f);
}

void Lever::Start() {
  swing_ = settings.tweenRotation ? settings.tweenRotation : Ref<TweenRotation>(GetComponent<TweenRotation>());
}

void Lever::OnCollisionEnter(const Collision& collision) {
  TweenRotation* swing = swing_.Get();
  // A tween runs while it is switched on.
  if ((swing != nullptr && swing->enabled()) || _Ishit) return;
  Rigidbody* body = collision.rigidbody;
  if (body == nullptr || collision.contactCount() == 0) return;
  const Vec3 p = collision.GetContact(0).point;
  const Vec3 q = collision.gameObject->transform().position();
  const Vec3 lever = transform().position();
  const float marker = settings._1 ? settings._1->position().y : lever.y;
  // Without a marker the lever's own height is the limit. The test is strict, so a contact level
  // with the limit does not fire.
  if (!(p.y - lever.y > marker - lever.y)) return;
  _Ishit = true;
  if (swing != nullptr) {
    // Rewound first, so a tween that has already played swings again from its start.
    swing->ResetToBeginning();
    swing->PlayForward();
  }
  StartRoutine(FadingPush(Ref<Rigidbody>(body), CatapultDirection(p, q, settings._IsLeft) * settings._Force,
                          settings._BounceFrames, settings._ForceMode, WhenBodyGone::EndPush));
  Invoke("acacacac", settings._TimeDelay, [this] { acacacac(); });
}

void Lever::acacacac() { _Ishit = false; }

}  // namespace bf
