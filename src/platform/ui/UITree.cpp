/*
 * Walks a canvas's objects depth first, handing each active one to a callback with the clip area
 * its ancestors impose, and converts canvas points to a node's space. The clip starts unbounded at
 * the canvas, and enabled clipping scroll views narrow it for what lies below them.
 */
#include "platform/ui/UITree.h"

#include <algorithm>

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"

namespace bf {
namespace {

// The canvas-space box around a node's rectangle.
ClipArea BoxOf(const Canvas& canvas, const Transform& node) {
  const Rect r = RectOf(node.gameObject());
  ClipArea box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest()), true};
  for (const Vec2 corner : {r.min, Vec2(r.max().x, r.min.y), r.max(), Vec2(r.min.x, r.max().y)}) {
    // All four corners go through world space into canvas space, so the box also encloses a
    // rotated or scaled node.
    const Vec2 p(canvas.transform().InverseTransformPoint(node.TransformPoint(Vec3(corner, 0.0f))));
    box.min = glm::min(box.min, p);
    box.max = glm::max(box.max, p);
  }
  return box;
}

ClipArea Intersect(const ClipArea& a, const ClipArea& b) {
  if (!a.bounded) return b;
  if (!b.bounded) return a;
  // The max is kept at or above the min: 0..10 with 20..30 gives 20..20, not an inverted 20..10.
  ClipArea out{glm::max(a.min, b.min), glm::max(glm::max(a.min, b.min), glm::min(a.max, b.max)), true};
  return out;
}

void Visit(const Canvas& canvas, GameObject& object, const ClipArea& clip,
           const std::function<void(GameObject&, const ClipArea&)>& visit) {
  // Returning here skips the whole subtree, not just this object.
  if (!object.activeInHierarchy()) return;
  visit(object, clip);
  // The view itself was visited with the outer clip; only its children get the narrower one.
  ClipArea inner = clip;
  if (const auto* view = object.GetComponent<ScrollView>(); view && view->enabled() && view->clip_) {
    inner = Intersect(clip, BoxOf(canvas, object.transform()));
  }
  const Transform& t = object.transform();
  for (int i = 0; i < t.childCount(); ++i) Visit(canvas, t.GetChild(i)->gameObject(), inner, visit);
}

}  // namespace

void VisitInDrawOrder(const Canvas& canvas, const std::function<void(GameObject&, const ClipArea&)>& visit) {
  Visit(canvas, canvas.gameObject(), ClipArea{}, visit);
}

Vec2 CanvasToLocal(const Canvas& canvas, const Transform& node, Vec2 canvasPoint) {
  const Vec3 world = canvas.transform().TransformPoint(Vec3(canvasPoint, 0.0f));
  return Vec2(node.InverseTransformPoint(world));
}

}  // namespace bf
