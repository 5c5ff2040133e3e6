/*
 * Finds the active child of the content nearest the middle of the scroll view and passes it to the
 * view, which does the springing. While enabled, a listener on the view's drag-finished event runs
 * the same search.
 */
#include "platform/ui/CenterOnChild.h"

#include <limits>

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/ScrollView.h"

namespace bf {
namespace {
const bool kRegistered = ComponentRegistrar<CenterOnChild>("CenterOnChild")
                             .Field("springStrength", &CenterOnChild::springStrength_)
                             .Method("Recenter", &CenterOnChild::Recenter)
                             .Register();
}  // namespace

ScrollView* CenterOnChild::View() const { return GetComponentInParent<ScrollView>(); }

void CenterOnChild::CenterOn(Transform& child) {
  ScrollView* view = View();
  if (view == nullptr) return;
  centered_ = &child;
  view->CenterOn(child, springStrength_);
}

void CenterOnChild::Recenter() {
  ScrollView* view = View();
  if (view == nullptr || !view->content_) return;
  const Transform& content = view->content_->transform();
  const Vec2 centre = view->ViewRect().center();
  Transform* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (int i = 0; i < content.childCount(); ++i) {
    Transform* child = content.GetChild(i);
    if (!child->gameObject().activeSelf()) continue;
    // Both points are compared in the view's local space, since the child's position is given in
    // world space.
    const Vec2 at(view->transform().InverseTransformPoint(child->position()));
    const float d = glm::length(at - centre);
    // The comparison is strict, so of two children equally near the earlier sibling wins.
    if (d < bestDistance) {
      bestDistance = d;
      best = child;
    }
  }
  if (best) CenterOn(*best);
}

void CenterOnChild::OnEnable() {
  ScrollView* view = View();
  if (view == nullptr) return;
  // The hooked view is remembered, so the listener comes off that same view even if this object
  // has since moved under another.
  hooked_ = view;
  listener_ = view->onDragFinished_.AddListener([this] { Recenter(); });
}

void CenterOnChild::OnDisable() {
  if (ScrollView* view = hooked_.Get()) view->onDragFinished_.RemoveListener(listener_);
  hooked_.Reset();
}

}  // namespace bf
