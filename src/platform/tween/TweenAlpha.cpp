/*
 * Blends linearly between two alpha values and writes the result to the first target found on the
 * object, looked up again at each call.
 */
#include "platform/tween/TweenAlpha.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Panel.h"

namespace bf {
namespace {
const bool kRegistered = ComponentRegistrar<TweenAlpha>("TweenAlpha")
                             .Base("Tween")
                             .Field("from", &TweenAlpha::from)
                             .Field("to", &TweenAlpha::to)
                             .Register();
}  // namespace

void TweenAlpha::Apply(float t) {
  // From 1 to 0, t = 0.25 gives 0.75.
  const float a = from + (to - from) * t;
  // A Panel takes precedence, so a Graphic beside it is not set here.
  if (auto* panel = GetComponent<Panel>()) {
    panel->SetAlpha(a);
  } else if (auto* g = GetComponent<Graphic>()) {
    g->SetAlpha(a);
  } else if (auto* shape = GetComponent<ShapeRenderer>()) {
    shape->color.a = a;
  }
}

}  // namespace bf
