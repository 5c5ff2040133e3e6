/*
 * Draws one object tree into a picture framed around its content. SnapshotTree collects the tree's
 * commands, DrawingBounds merges their boxes in world x and y, and an orthographic view fitted to
 * that box goes to the back-end with the sorted list. A missing back-end, a size of zero or less,
 * or an empty box ends it early with no picture.
 */
#include "platform/render/Snapshot.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "platform/core/World.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderSystem.h"

namespace bf {

namespace {

// Share of the picture left empty around the drawing, on each side.
constexpr float kMargin = 0.06f;

// The local box a command covers around its origin.
std::pair<Vec2, Vec2> LocalBox(const DrawList& list, const DrawCommand& c) {
  Vec2 half = c.size * 0.5f;
  if (c.kind == DrawKind::Shape) {
    if (c.shape == ShapeKind::Circle) half = Vec2(c.radius);
    if (c.shape == ShapeKind::Polygon || c.shape == ShapeKind::Line) {
      const auto points = list.Points(c);
      if (points.empty()) return {Vec2(0.0f), Vec2(0.0f)};
      Vec2 lo = points.front(), hi = points.front();
      for (const Vec2& p : points) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
      }
      // A line reaches half its width beyond its points, and an outline adds its full width:
      // lineWidth 0.2 with outlineWidth 0.05 pads by 0.15.
      const float pad = (c.shape == ShapeKind::Line ? c.lineWidth * 0.5f : 0.0f) + c.outlineWidth;
      return {lo - Vec2(pad), hi + Vec2(pad)};
    }
    half += Vec2(c.outlineWidth);
  }
  return {-half, half};
}

}  // namespace

std::optional<DrawingBox> DrawingBounds(const DrawList& list) {
  std::optional<DrawingBox> box;
  for (const DrawCommand& c : list.commands()) {
    // Text does not widen the frame but stays in the list, so a tree with text alone gives no box.
    if (c.kind == DrawKind::Text) continue;
    const auto [lo, hi] = LocalBox(list, c);
    // All four corners are needed, since under rotation any of them can become the outermost.
    for (const Vec2 corner : {lo, hi, Vec2(lo.x, hi.y), Vec2(hi.x, lo.y)}) {
      const Vec2 p(c.model * Vec4(corner, 0.0f, 1.0f));
      if (!box) box = DrawingBox{p, p};
      box->min = glm::min(box->min, p);
      box->max = glm::max(box->max, p);
    }
  }
  return box;
}

std::optional<PngImage> SnapshotTree(World& world, const GameObject& root, int width, int height, Color background) {
  auto* renderer = world.GetSystem<RenderSystem>();
  RenderBackend* backend = renderer ? renderer->backend() : nullptr;
  if (backend == nullptr || width <= 0 || height <= 0) return std::nullopt;
  DrawList list;
  DrawTree(root, list);
  const std::optional<DrawingBox> box = DrawingBounds(list);
  if (!box) return std::nullopt;

  const Vec2 centre = (box->min + box->max) * 0.5f;
  // The floor keeps a drawing without extent from causing a division by zero in the pixel scale.
  const Vec2 extent = glm::max(box->max - box->min, Vec2(1e-3f));
  const float aspect = static_cast<float>(width) / static_cast<float>(height);
  // The tighter direction decides the zoom. A 4 x 1 drawing in a 100 x 100 picture gives max(0.5,
  // 2) / 0.88, about 2.27, and so 22 pixels per unit: 88 pixels wide, with 6 free on each side.
  const float halfHeight = std::max(extent.y * 0.5f, extent.x * 0.5f / aspect) / (1.0f - 2.0f * kMargin);
  const float halfWidth = halfHeight * aspect;
  // Looking along +z, as the game's cameras do: farther objects (larger z) go first.
  list.Sort(Vec3(centre, -1000.0f), Vec3(0.0f, 0.0f, 1.0f));
  OffscreenView view;
  view.viewProjection = glm::ortho(centre.x - halfWidth, centre.x + halfWidth, centre.y - halfHeight,
                                   centre.y + halfHeight, -10000.0f, 10000.0f);
  view.scale.orthographic = true;
  view.scale.pixelsPerUnit = static_cast<float>(height) / (2.0f * halfHeight);
  view.width = width;
  view.height = height;
  view.background = background;
  return backend->DrawOffscreen(view, list);
}

}  // namespace bf
