/*
 * Sets the object's local scale by blending two vectors axis by axis.
 */
#include "platform/tween/TweenScale.h"

#include "platform/core/ComponentRegistry.h"

namespace bf {
namespace {
const bool kRegistered = ComponentRegistrar<TweenScale>("TweenScale")
                             .Base("Tween")
                             .Field("from", &TweenScale::from)
                             .Field("to", &TweenScale::to)
                             .Register();
}  // namespace

// Between 1 and 2 on an axis, t = 0.5 gives 1.5.
void TweenScale::Apply(float t) { transform().SetLocalScale(from + (to - from) * t); }

}  // namespace bf
