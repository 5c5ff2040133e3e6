#pragma once
// Turns one pointer's press, moves and release into control events: the
// topmost control under a press takes it; moving further than a few pixels
// over a scroll view drags the view instead of clicking.
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace bf {

class Button;
class Canvas;
class GameObject;
class ScrollView;
class UISystem;

class PointerRouter {
 public:
  // Window pixels a press may wander before it becomes a drag.
  static constexpr float kDragThreshold = 8.0f;

  void Down(UISystem& ui, Vec2 screen);
  void Move(UISystem& ui, Vec2 screen);
  void Up(UISystem& ui, Vec2 screen);
  bool captured() const { return captured_; }

 private:
  // Movement between two window points in a view's local units.
  Vec2 LocalDelta(const ScrollView& view, Vec2 from, Vec2 to) const;

  Ref<Button> pressed_;
  Ref<ScrollView> scroll_;
  Ref<Canvas> canvas_;
  Vec2 start_{0.0f};
  Vec2 last_{0.0f};
  bool captured_ = false;
  bool dragging_ = false;
};

}  // namespace bf
