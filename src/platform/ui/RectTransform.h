#pragma once
// The rectangle of a UI node inside its parent's rectangle, in canvas units
// (the canvas is 1280x720 at the design resolution; x right, y up).
//
// The node's Transform stays the truth for its position, so tweens and game
// code move widgets through it as they move any object. The rectangle adds:
//   - anchors: a point (anchorMin == anchorMax) or an area of the parent's
//     rectangle, in 0..1 of its size, which the node follows when the parent
//     is resized (a new window size resizes the canvas);
//   - pivot: the point of the node's own rectangle, in 0..1 of its size, that
//     sits at the Transform's position;
//   - sizeDelta: the size, plus the anchors' area when they are spread;
//   - anchoredPosition: the pivot's offset from the anchors' reference point.
// Scene data gives "anchorMin", "anchorMax", "pivot", "sizeDelta" and
// "anchoredPosition"; setting the anchors or the pivot keeps the anchored
// position. A node copied under a parent, or moved there keeping its local
// position, keeps its anchored position; one moved there keeping its world
// position stays where it is.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace bf {

// A rectangle in a node's local space.
struct Rect {
  Vec2 min{0.0f};
  Vec2 size{0.0f};
  Vec2 max() const { return min + size; }
  Vec2 center() const { return min + size * 0.5f; }
  bool Contains(const Vec2& p) const { return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y; }
  bool empty() const { return size.x <= 0.0f || size.y <= 0.0f; }
};

// The overlap of two rectangles (empty when they do not overlap).
inline Rect Intersection(const Rect& a, const Rect& b) {
  const Vec2 lo = glm::max(a.min, b.min);
  const Vec2 hi = glm::min(a.max(), b.max());
  return {lo, glm::max(hi - lo, Vec2(0.0f))};
}

class RectTransform : public Component {
 public:
  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(Vec2 v);
  void SetAnchorMax(Vec2 v);
  // Both anchors at one point.
  void SetAnchors(Vec2 v);
  void SetPivot(Vec2 v);
  void SetSizeDelta(Vec2 v);

  Vec2 anchoredPosition() const;
  void SetAnchoredPosition(Vec2 p);

  // The node's size: sizeDelta plus the anchors' share of the parent's size.
  Vec2 size() const;
  // The node's rectangle in its own local space (its pivot at the origin).
  Rect rect() const;
  // The same inside a parent rectangle known to the caller.
  Rect RectIn(const Rect& parent) const;
  // The parent's rectangle in the parent's local space; a parent without a
  // rectangle counts as a point at its origin.
  Rect ParentRect() const;

  // Follows a change of the parent's rectangle since the last call: the node
  // keeps its offset from its anchors, and its children follow in turn.
  // Changes made through a parent's RectTransform arrive at once; the UI
  // system's layout pass calls this for every node after the tree changed.
  void FollowParent() { FollowParent(ParentRect()); }
  // The same with the parent's rectangle known to the caller (a pass from the top down).
  void FollowParent(const Rect& parent);

  void OnBeforeTransformParentChanged() override;

 private:
  // Where the anchors put the pivot when the anchored position is zero, in the parent's space.
  Vec2 AnchorReference() const { return AnchorReferenceIn(ParentRect()); }
  Vec2 AnchorReferenceIn(const Rect& parent) const;
  void KeepAnchored(Vec2 anchored);
  // Its offset still counts from the bound reference: it stayed under the
  // same parent, or came to a new one keeping its local position.
  bool KeepsBoundAnchors() const;
  void Bind(const Rect& parent);
  // Lets the children follow when this node's rectangle changed.
  void ChildrenFollow() { ChildrenFollow(ParentRect()); }
  void ChildrenFollow(const Rect& parent);

  Vec2 anchorMin_{0.5f};
  Vec2 anchorMax_{0.5f};
  Vec2 pivot_{0.5f};
  Vec2 sizeDelta_{100.0f};
  // What FollowParent compares with.
  Vec2 boundReference_{0.0f};
  Vec2 boundLocal_{0.0f};
  Rect boundRect_;  // the rectangle the children last followed
  std::int32_t boundParent_ = 0;  // instance id of the parent's transform, 0 for none
  bool bound_ = false;
};

// The rectangle of the object's RectTransform, or an empty one at its origin.
Rect RectOf(const GameObject& object);

}  // namespace bf
