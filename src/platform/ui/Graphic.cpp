#include "platform/ui/Graphic.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Panel.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"

namespace bf {
namespace {
const bool kRegistered = ComponentRegistrar<Graphic>("Graphic")
                             .Base("Renderer")
                             .Field("color", &Graphic::color_)
                             .Field("raycastTarget", &Graphic::raycastTarget_)
                             .Register();
}  // namespace

Color Graphic::DrawnColor() const {
  Color c = color_;
  for (const Transform* t = &transform(); t != nullptr; t = t->parent()) {
    if (const auto* panel = t->gameObject().GetComponent<Panel>(); panel && panel->enabled()) c.a *= panel->alpha();
  }
  return c;
}

bool Graphic::InsideClip() const {
  const Vec3 centre = transform().TransformPoint(Vec3(RectOf(gameObject()).center(), 0.0f));
  for (const Transform* t = transform().parent(); t != nullptr; t = t->parent()) {
    const auto* view = t->gameObject().GetComponent<ScrollView>();
    if (view == nullptr || !view->enabled() || !view->clip_) continue;
    if (!view->ViewRect().Contains(Vec2(t->InverseTransformPoint(centre)))) return false;
  }
  return true;
}

int Graphic::DrawOrder() const {
  const auto* canvas = GetComponentInParent<Canvas>();
  return sortingOrder + (canvas ? canvas->sortingOrder : 0);
}

}  // namespace bf
