#pragma once
// Flat vector art: one filled shape with an optional outline.
//
// Scene data ("ShapeRenderer"):
//   "shape":        "Box" | "RoundedBox" | "Circle" | "Capsule" | "Polygon" | "Line"
//   "size":         [w, h]   box, rounded box, capsule (caps on the long side)
//   "radius":       circle radius, corner radius of a rounded box
//   "points":       [[x, y], ...] polygon corners or line points (local units)
//   "lineWidth":    line thickness
//   "color":        fill colour with alpha ([r,g,b,a] or "#rrggbbaa")
//   "outlineColor", "outlineWidth" (0: none)
//   plus "visible" and "sortingOrder" of every renderer.
#include <vector>

#include "platform/core/FieldCodec.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"

namespace bf {

class ShapeRenderer : public Renderer {
 public:
  ShapeKind shape = ShapeKind::Box;
  Vec2 size{1.0f, 1.0f};
  float radius = 0.5f;
  std::vector<Vec2> points;
  float lineWidth = 0.1f;
  Color color{1, 1, 1, 1};
  Color outlineColor{0, 0, 0, 1};
  float outlineWidth = 0.0f;

  void Draw(DrawList& list) const override;
};

template <>
struct EnumNames<ShapeKind> {
  static constexpr bool kDefined = true;
  static const std::vector<const char*>& Names();
  static int Value(std::size_t index) { return static_cast<int>(index); }
};

}  // namespace bf
