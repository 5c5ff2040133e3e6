#pragma once
// Walks a canvas's active nodes in drawing order (parents before children,
// siblings in order, so later ones are on top), with the clipping area that
// scroll views put on their content.
#include <functional>

#include "platform/core/Math.h"

namespace bf {

class Canvas;
class GameObject;
class Transform;

// An axis-aligned area of the canvas's space; unbounded when `bounded` is false.
struct ClipArea {
  Vec2 min{0.0f};
  Vec2 max{0.0f};
  bool bounded = false;
  bool Contains(Vec2 p) const { return !bounded || (p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y); }
};

void VisitInDrawOrder(const Canvas& canvas, const std::function<void(GameObject&, const ClipArea&)>& visit);

// A canvas-space point in a node's local space.
Vec2 CanvasToLocal(const Canvas& canvas, const Transform& node, Vec2 canvasPoint);

}  // namespace bf
