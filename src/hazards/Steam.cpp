#include "hazards/Steam.h"

#include "game/RunEvents.h"
#include "hazards/FadingPush.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"

namespace bf {

namespace {
const bool kRegistered = ComponentRegistrar<Steam>("Steam")
                             .Field("_SteamFoece", &Steam::_SteamFoece)
                             .Field("_ForceMode", &Steam::_ForceMode)
                             .Field("_BounceFrames", &Steam::_BounceFrames)
                             .Field("VectorForce", &Steam::VectorForce)
                             .Register();
}

void Steam::OnTriggerStay(Collider& other) {
  RunEvents* run = world().GetService<RunEvents>();
  if (run != nullptr && run->IsShowcase() && !_isSlow) {
    _isSlow = true;
    run->ChangeSlowTime();
  }
  StartRoutine(FadingPush(Ref<Rigidbody>(other.attachedRigidbody()), _SteamFoece * VectorForce, _BounceFrames,
                          _ForceMode, WhenBodyGone::SkipStep));
}

}  // namespace bf
