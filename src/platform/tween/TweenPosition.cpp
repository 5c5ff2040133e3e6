/*
 * Places the object on the straight line between two local positions.
 */
#include "platform/tween/TweenPosition.h"

#include "platform/core/ComponentRegistry.h"

namespace bf {
namespace {
const bool kRegistered = ComponentRegistrar<TweenPosition>("TweenPosition")
                             .Base("Tween")
                             .Field("from", &TweenPosition::from)
                             .Field("to", &TweenPosition::to)
                             .Register();
}  // namespace

// Between x = 10 and x = 30, t = 0.25 gives x = 15.
void TweenPosition::Apply(float t) { transform().SetLocalPosition(from + (to - from) * t); }

}  // namespace bf
