#include "platform/tween/TweenRotation.h"

#include "platform/core/ComponentRegistry.h"

namespace bf {
namespace {
const bool kRegistered = ComponentRegistrar<TweenRotation>("TweenRotation")
                             .Base("Tween")
                             .Field("from", &TweenRotation::from)
                             .Field("to", &TweenRotation::to)
                             .Register();
}  // namespace

// Angle by angle, so that 0 to 720 turns twice.
void TweenRotation::Apply(float t) { transform().SetLocalEulerAngles(from + (to - from) * t); }

}  // namespace bf
