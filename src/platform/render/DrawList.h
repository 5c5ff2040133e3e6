#pragma once
// What one camera draws in one frame: a flat list of shapes, textured quads
// and text runs, in world space. Renderers fill it; a back-end (OpenGL, or a
// recorder in tests) consumes it after it is sorted.
//
// Local geometry is centred on the model origin: a box or quad spans
// [-size/2, size/2], a circle has `radius`, polygon and line points are local
// coordinates. A text run is laid out in a box `maxWidth` wide (its own width
// when 0) centred on the origin, lines broken at that width and aligned in it.
#include <glm/mat4x4.hpp>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace bf {

struct Texture;

enum class DrawKind : std::uint8_t { Shape, Quad, Text };
enum class ShapeKind : std::uint8_t { Box, RoundedBox, Circle, Capsule, Polygon, Line };
// How much of a quad shows: all of it, a left-to-right part, or a clockwise
// sweep from twelve o'clock.
enum class FillMethod : std::uint8_t { Full, Horizontal, Radial };
enum class TextAlign : std::uint8_t { Left, Center, Right };

struct ShapeDesc {
  ShapeKind kind = ShapeKind::Box;
  Vec2 size{1.0f};            // box, rounded box, capsule (the long side holds the caps)
  float radius = 0.5f;        // circle radius; corner radius of a rounded box
  std::span<const Vec2> points;  // polygon (convex or simple, any winding) or line
  float lineWidth = 0.1f;     // line thickness
  Color color;
  Color outlineColor{0, 0, 0, 1};
  float outlineWidth = 0.0f;  // 0: no outline
};

struct QuadDesc {
  const Texture* texture = nullptr;  // none: a plain coloured quad
  Vec2 size{1.0f};
  Vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};  // u0, v0, u1, v1 (v grows upwards)
  Color color;
  FillMethod fill = FillMethod::Full;
  float fillAmount = 1.0f;  // 0..1
};

struct TextDesc {
  std::string_view text;  // UTF-8; "\n" breaks lines
  float fontSize = 1.0f;  // line height basis, in model units
  Color color;
  TextAlign align = TextAlign::Center;
  float maxWidth = 0.0f;  // 0: no line breaking
};

struct DrawCommand {
  DrawKind kind = DrawKind::Shape;
  ShapeKind shape = ShapeKind::Box;
  FillMethod fill = FillMethod::Full;
  TextAlign align = TextAlign::Center;
  int sortingOrder = 0;
  glm::mat4 model{1.0f};
  Vec2 size{1.0f};
  float radius = 0.0f;
  float lineWidth = 0.0f;
  Color color;
  Color outlineColor;
  float outlineWidth = 0.0f;
  std::uint32_t firstPoint = 0, pointCount = 0;  // into DrawList::points()
  const Texture* texture = nullptr;
  Vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};
  float fillAmount = 1.0f;
  std::uint32_t firstChar = 0, charCount = 0;  // into DrawList::chars()
  float fontSize = 0.0f;
  float maxWidth = 0.0f;
  // Filled while sorting: distance in front of the camera, and submission order.
  float depth = 0.0f;
  std::uint32_t sequence = 0;
};

class DrawList {
 public:
  void Clear();
  void AddShape(const glm::mat4& model, const ShapeDesc& shape, int sortingOrder);
  void AddQuad(const glm::mat4& model, const QuadDesc& quad, int sortingOrder);
  void AddText(const glm::mat4& model, const TextDesc& text, int sortingOrder);

  // Back to front: lower sorting order first; within one order, farther from
  // the camera first (along `forward` from `eye`); then submission order.
  void Sort(const Vec3& eye, const Vec3& forward);

  const std::vector<DrawCommand>& commands() const { return commands_; }
  std::span<const Vec2> Points(const DrawCommand& c) const { return {points_.data() + c.firstPoint, c.pointCount}; }
  std::string_view Text(const DrawCommand& c) const { return {chars_.data() + c.firstChar, c.charCount}; }
  bool empty() const { return commands_.empty(); }
  std::size_t size() const { return commands_.size(); }

 private:
  DrawCommand& Push(DrawKind kind, const glm::mat4& model, int sortingOrder);
  std::vector<DrawCommand> commands_;
  std::vector<Vec2> points_;
  std::vector<char> chars_;
  std::vector<std::uint32_t> order_;
  std::vector<DrawCommand> scratch_;
};

}  // namespace bf
