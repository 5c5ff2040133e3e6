#pragma once
// A view onto a larger content node (a direct child, often a grid) that the
// pointer drags along the enabled axes. The content stays within its bounds:
// it never leaves an empty gap at the view's edges, and content smaller than
// the view sits at the start (left, top). With clip on, nothing of the content
// outside the view is drawn or hit.
//
// Springs (CenterOn with a strength, SpringTo) move in real time, so they also
// run while the game is paused.
#include "platform/core/Component.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SceneEvent.h"

namespace bf {

class ScrollView : public Component {
 public:
  // The view's rectangle and the content's extent (the union of its active
  // children's rectangles), both in the view's local space.
  Rect ViewRect() const;
  Rect ContentBounds() const;

  // Puts the content at its start (left edge for horizontal, top edge for vertical).
  void ResetPosition();
  // Moves the content so that `child` (any node inside it) is at the view's
  // centre, as far as the bounds allow: at once, or springing when strength > 0.
  void CenterOn(const Transform& child, float strength = 0.0f);
  // Springs the content's local position toward `target` (clamped).
  void SpringTo(Vec2 target, float strength);
  bool springing() const { return springing_; }

  // Pointer drags, with the movement in the view's local units.
  void BeginDrag();
  void Drag(Vec2 delta);
  void EndDrag();
  bool dragging() const { return dragging_; }

  void Update() override;

  Ref<RectTransform> content_;
  bool horizontal_ = false;
  bool vertical_ = true;
  bool clip_ = true;
  // Called when a drag ends (a centring component hooks in here).
  SceneEvent onDragFinished_;

 private:
  Vec2 ContentPosition() const;
  void SetContentPosition(Vec2 p);
  // The nearest allowed content position.
  Vec2 Clamped(Vec2 p) const;
  // The content position that brings a point of the content's space to the view's centre.
  Vec2 Centering(Vec2 contentPoint) const;

  Vec2 springTarget_{0.0f};
  float springStrength_ = 0.0f;
  bool springing_ = false;
  bool dragging_ = false;
};

}  // namespace bf
