/*
 * Collects draw commands and puts them in painting order. Each Add method starts a command through
 * Push and copies in the fields its kind uses; points and characters go into shared arrays that
 * the command refers to by offset and count. Sort reorders only the commands, so those offsets
 * stay valid.
 */
#include "platform/render/DrawList.h"

#include <algorithm>
#include <numeric>

namespace bf {

// All three are emptied together, since commands index into the other two.
void DrawList::Clear() {
  commands_.clear();
  points_.clear();
  chars_.clear();
}

// The returned reference holds only until the next Push, which may reallocate commands_.
DrawCommand& DrawList::Push(DrawKind kind, const glm::mat4& model, int sortingOrder) {
  DrawCommand& c = commands_.emplace_back();
  c.kind = kind;
  c.model = model;
  c.sortingOrder = sortingOrder;
  c.sequence = static_cast<std::uint32_t>(commands_.size() - 1);
  return c;
}

void DrawList::AddShape(const glm::mat4& model, const ShapeDesc& shape, int sortingOrder) {
  DrawCommand& c = Push(DrawKind::Shape, model, sortingOrder);
  c.shape = shape.kind;
  c.size = shape.size;
  c.radius = shape.radius;
  c.lineWidth = shape.lineWidth;
  c.color = shape.color;
  c.outlineColor = shape.outlineColor;
  c.outlineWidth = shape.outlineWidth;
  // Taken before the points are appended: with 4 points stored, a triangle gets offset 4 and count
  // 3. An offset survives the array's growth, where a pointer would not.
  c.firstPoint = static_cast<std::uint32_t>(points_.size());
  c.pointCount = static_cast<std::uint32_t>(shape.points.size());
  points_.insert(points_.end(), shape.points.begin(), shape.points.end());
}

void DrawList::AddQuad(const glm::mat4& model, const QuadDesc& quad, int sortingOrder) {
  DrawCommand& c = Push(DrawKind::Quad, model, sortingOrder);
  c.texture = quad.texture;
  c.size = quad.size;
  c.uvRect = quad.uvRect;
  c.color = quad.color;
  c.fill = quad.fill;
  c.fillAmount = Clamp01(quad.fillAmount);
}

void DrawList::AddText(const glm::mat4& model, const TextDesc& text, int sortingOrder) {
  DrawCommand& c = Push(DrawKind::Text, model, sortingOrder);
  c.color = text.color;
  c.fontSize = text.fontSize;
  c.align = text.align;
  c.maxWidth = text.maxWidth;
  c.firstChar = static_cast<std::uint32_t>(chars_.size());
  c.charCount = static_cast<std::uint32_t>(text.text.size());
  chars_.insert(chars_.end(), text.text.begin(), text.text.end());
}

void DrawList::Sort(const Vec3& eye, const Vec3& forward) {
  for (DrawCommand& c : commands_) {
    // The fourth column of the model matrix is its translation, so depth is measured at the
    // model's origin.
    const Vec3 origin(c.model[3]);
    c.depth = glm::dot(origin - eye, forward);
  }
  order_.resize(commands_.size());
  std::iota(order_.begin(), order_.end(), 0u);
  std::sort(order_.begin(), order_.end(), [this](std::uint32_t a, std::uint32_t b) {
    const DrawCommand& x = commands_[a];
    const DrawCommand& y = commands_[b];
    if (x.sortingOrder != y.sortingOrder) return x.sortingOrder < y.sortingOrder;
    if (x.depth != y.depth) return x.depth > y.depth;
    // The sequence is unique, which settles every tie and makes the result repeatable although
    // std::sort is not stable.
    return x.sequence < y.sequence;
  });
  scratch_.clear();
  scratch_.reserve(commands_.size());
  // Sorting indices means each large command is copied once here, and the swap keeps both buffers'
  // storage for later sorts.
  for (std::uint32_t i : order_) scratch_.push_back(commands_[i]);
  commands_.swap(scratch_);
}

}  // namespace bf
