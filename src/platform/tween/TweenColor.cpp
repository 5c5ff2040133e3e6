/*
 * Blends two colours by the eased progress and sets the result on the object's graphic or, without
 * one, its shape.
 */
#include "platform/tween/TweenColor.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/ui/Graphic.h"

namespace bf {
namespace {
const bool kRegistered = ComponentRegistrar<TweenColor>("TweenColor")
                             .Base("Tween")
                             .Field("from", &TweenColor::from)
                             .Field("to", &TweenColor::to)
                             .Register();
}  // namespace

void TweenColor::Apply(float t) {
  const Color c = LerpColor(from, to, t);
  // If the object has both, the shape keeps its colour; with neither, nothing happens.
  if (auto* g = GetComponent<Graphic>()) {
    g->SetColor(c);
  } else if (auto* shape = GetComponent<ShapeRenderer>()) {
    shape->color = c;
  }
}

}  // namespace bf
