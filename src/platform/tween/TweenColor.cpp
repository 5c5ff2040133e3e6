#include "platform/tween/TweenColor.h"

#include "platform/core/ComponentRegistry.h"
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
  if (auto* g = GetComponent<Graphic>()) g->SetColor(LerpColor(from, to, t));
}

}  // namespace bf
