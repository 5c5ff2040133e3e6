/*
 * Starts a new fading push on each stay callback of the trigger and, in showcase runs, asks for
 * slow time once per vent.
 */
#include "hazards/Steam.h"

#include "game/RunEvents.h"
#include "hazards/FadingPush.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"

namespace bf {

namespace {
using S = Steam::Settings;
const bool kRegistered = ComponentRegistrar<Steam>("Steam")
                             .Field("_SteamFoece", &Steam::settings, &S::_SteamFoece)
                             .Field("_ForceMode", &Steam::settings, &S::_ForceMode)
                             .Field("_BounceFrames", &Steam::settings, &S::_BounceFrames)
                             .Field("VectorForce", &Steam::settings, &S::VectorForce)
                             .Register();
}

void Steam::OnTriggerStay(Collider& other) {
  RunEvents* run = world().GetService<RunEvents>();
  if (run != nullptr && run->IsShowcase() && !_isSlow) {
    _isSlow = true;
    run->ChangeSlowTime();
  }
  // With the defaults the force is 3000 * (0, 1, 0) = (0, 3000, 0). VectorForce is not normalized,
  // so a length other than 1 changes the strength as well as the direction.
  StartRoutine(FadingPush(Ref<Rigidbody>(other.attachedRigidbody()), settings._SteamFoece * settings.VectorForce,
                          settings._BounceFrames, settings._ForceMode, WhenBodyGone::SkipStep));
}

}  // namespace bf
