#include "platform/ui/PointerRouter.h"

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UITree.h"

namespace bf {

void PointerRouter::Down(UISystem& ui, Vec2 screen) {
  pressed_.Reset();
  scroll_.Reset();
  canvas_.Reset();
  dragging_ = false;
  start_ = last_ = screen;
  const auto hits = ui.RaycastAll(screen);
  captured_ = !hits.empty();
  if (hits.empty()) return;
  GameObject& top = *hits.front();
  canvas_ = top.GetComponentInParent<Canvas>();
  scroll_ = top.GetComponentInParent<ScrollView>();
  // The press goes to the nearest button at or above the hit node.
  if (Button* button = top.GetComponentInParent<Button>()) {
    pressed_ = button;
    button->Press();
  }
}

Vec2 PointerRouter::LocalDelta(const ScrollView& view, Vec2 from, Vec2 to) const {
  const Canvas* canvas = canvas_.Get();
  if (canvas == nullptr) return Vec2(0.0f);
  // The content is a child of the view, so its position is in the view's space.
  const Transform& space = view.transform();
  return CanvasToLocal(*canvas, space, canvas->ScreenToCanvas(to)) -
         CanvasToLocal(*canvas, space, canvas->ScreenToCanvas(from));
}

void PointerRouter::Move(UISystem&, Vec2 screen) {
  if (!captured_) return;
  ScrollView* view = scroll_.Get();
  if (view && !dragging_ && glm::length(screen - start_) > kDragThreshold && view->isActiveAndEnabled()) {
    dragging_ = true;
    view->BeginDrag();
    view->Drag(LocalDelta(*view, start_, screen));
  } else if (view && dragging_) {
    view->Drag(LocalDelta(*view, last_, screen));
  }
  last_ = screen;
}

void PointerRouter::Up(UISystem& ui, Vec2 screen) {
  if (!captured_) return;
  Move(ui, screen);
  captured_ = false;
  if (ScrollView* view = scroll_.Get(); view && dragging_) view->EndDrag();
  Button* button = pressed_.Get();
  if (button == nullptr) return;
  button->Release();
  if (dragging_) return;
  // A click needs the release over the same button.
  const auto hits = ui.RaycastAll(screen);
  if (!hits.empty() && hits.front()->GetComponentInParent<Button>() == button) button->Click();
}

}  // namespace bf
