#include "platform/ui/Graphic.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Panel.h"

namespace bf {
namespace {
const bool kRegistered = ComponentRegistrar<Graphic>("Graphic")
                             .Field("color", &Graphic::color_)
                             .Field("raycastTarget", &Graphic::raycastTarget_)
                             .Register();
}  // namespace

float Graphic::DrawnAlpha() const {
  float a = color_.a;
  for (const Transform* t = &transform(); t != nullptr; t = t->parent()) {
    if (const auto* panel = t->gameObject().GetComponent<Panel>(); panel && panel->enabled()) a *= panel->alpha();
  }
  return a;
}

}  // namespace bf
