/*
 * Works out what a widget takes from the nodes above it: faded alpha, the clipping box and the
 * canvas's sorting order. Each is found by a fresh walk up the parents, with nothing cached, so a
 * changed ancestor counts at the next call.
 */
#include "platform/ui/Graphic.h"

#include <limits>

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
  // The walk starts at the widget's own node, so a Panel beside it counts too. Two enabled panels
  // at 0.5 leave a quarter of the alpha.
  for (const Transform* t = &transform(); t != nullptr; t = t->parent()) {
    if (const auto* panel = t->gameObject().GetComponent<Panel>(); panel && panel->enabled()) c.a *= panel->alpha();
  }
  return c;
}

std::optional<Rect> Graphic::LocalClip() const {
  std::optional<Rect> clip;
  // This walk starts at the parent, so a scroll view on the widget's own node does not clip it.
  for (const Transform* t = transform().parent(); t != nullptr; t = t->parent()) {
    const auto* view = t->gameObject().GetComponent<ScrollView>();
    if (view == nullptr || !view->enabled() || !view->clip_) continue;
    const Rect v = view->ViewRect();
    Vec2 lo(std::numeric_limits<float>::max());
    Vec2 hi(std::numeric_limits<float>::lowest());
    // All four corners are mapped because a rotation between the two spaces can make any of them
    // the extreme one. The result is then the box around the turned view.
    for (const Vec2 corner : {v.min, Vec2(v.max().x, v.min.y), v.max(), Vec2(v.min.x, v.max().y)}) {
      const Vec2 p(transform().InverseTransformPoint(t->TransformPoint(Vec3(corner, 0.0f))));
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
    const Rect box{lo, hi - lo};
    clip = clip ? Intersection(*clip, box) : box;
  }
  return clip;
}

int Graphic::DrawOrder() const {
  const auto* canvas = GetComponentInParent<Canvas>();
  return sortingOrder + (canvas ? canvas->sortingOrder : 0);
}

}  // namespace bf
