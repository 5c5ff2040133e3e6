#pragma once
// Turns a sorted draw list into indexed triangles in world space, grouped
// into batches that share one texture, ready for any GPU back-end. Curves get
// as many segments as their size on screen needs. Text lines become quads
// whose texture the back-end rasterises at `pixelSize`.
#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/render/DrawList.h"

namespace bf {

struct Vertex {
  float x, y, z;
  float u, v;  // v grows upwards; v = 1 is the top row of a picture
  std::uint8_t r, g, b, a;
};

struct Batch {
  enum class Source : std::uint8_t { White, Picture, TextLine };
  Source source = Source::White;
  const Texture* picture = nullptr;
  std::uint32_t textFirst = 0, textCount = 0;  // the line, in MeshBuilder::chars()
  int pixelSize = 0;                           // text: font size in pixels
  std::uint32_t firstIndex = 0, indexCount = 0;  // into MeshBuilder::indices()
};

// How many screen pixels one world unit covers at a distance in front of the camera.
struct PixelScale {
  bool orthographic = true;
  float pixelsPerUnit = 1.0f;  // orthographic: everywhere; perspective: at distance 1
  float At(float distance) const {
    return orthographic ? pixelsPerUnit : pixelsPerUnit / std::max(distance, 1e-3f);
  }
};

class Camera;
PixelScale PixelScaleOf(const Camera& camera, int viewportHeightPixels);

class MeshBuilder {
 public:
  void Build(const DrawList& list, const PixelScale& scale);

  const std::vector<Vertex>& vertices() const { return vertices_; }
  // Three per triangle, counter-clockwise or not (nothing is culled).
  const std::vector<std::uint32_t>& indices() const { return indices_; }
  const std::vector<Batch>& batches() const { return batches_; }
  std::string_view Text(const Batch& b) const { return {chars_.data() + b.textFirst, b.textCount}; }

 private:
  void Shape(const DrawList& list, const DrawCommand& c);
  void Quad(const DrawCommand& c);
  void Text(const DrawList& list, const DrawCommand& c, const PixelScale& scale);

  // Geometry helpers, in the command's local 2D space.
  void Begin(Batch::Source source, const Texture* picture = nullptr);
  void Triangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color& color);
  void Fan(const std::vector<Vec2>& convex, const Color& color);
  void Stroke(const std::vector<Vec2>& points, bool closed, float width, const Color& color);
  void Polygon(std::span<const Vec2> points, const Color& color);
  std::uint32_t Emit(const Vec2& p, const Vec2& uv, std::uint32_t rgba);
  void Index(std::uint32_t a, std::uint32_t b, std::uint32_t c);

  const glm::mat4* model_ = nullptr;
  float pixelsPerUnit_ = 1.0f;  // of the command being built, in its local units
  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<Batch> batches_;
  std::vector<char> chars_;
  std::vector<Vec2> outline_;   // scratch
  std::vector<Vec2> expanded_;  // scratch
  std::vector<int> ears_;       // scratch
};

// The convex outline of a box, rounded box, circle or capsule, counter-
// clockwise, with curves fine enough for `pixelsPerUnit`.
void ShapeOutline(ShapeKind kind, const Vec2& size, float radius, float pixelsPerUnit, std::vector<Vec2>& out);

}  // namespace bf
