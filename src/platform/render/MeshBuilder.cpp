/*
 * Turns a draw list into one vertex array, one index array and a run of batches, each drawable
 * with a single texture. Build walks the commands in order and keeps the current model matrix and
 * pixel scale as shared state: Emit places vertices with the first, and curves are cut finely or
 * coarsely by the second. Shape, Quad and Text open a batch through Begin before they add
 * triangles, and Build fills in the index counts once all commands are done. Text is stored as
 * characters with a quad per line; making its texture is left to the back-end.
 */
#include "platform/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Camera.h"
#include "platform/render/Font.h"

namespace bf {

namespace {

constexpr float kPi = 3.14159265358979f;
// Curves are cut into chords about this many pixels long, within these bounds
// per full turn.
constexpr float kChordPixels = 3.0f;
constexpr int kMinTurnSegments = 12;
constexpr int kMaxTurnSegments = 96;
constexpr int kMinTextPixels = 4;
constexpr int kMaxTextPixels = 256;

// Red goes into the lowest byte, the order in which Emit unpacks it. Adding 0.5 rounds to nearest,
// so 0.5 becomes 128.
std::uint32_t Pack(const Color& c) {
  auto byte = [](float v) { return static_cast<std::uint32_t>(Clamp01(v) * 255.0f + 0.5f); };
  return byte(c.r) | byte(c.g) << 8 | byte(c.b) << 16 | byte(c.a) << 24;
}

// Segments for `turns` of a full circle of `radius` local units.
int Segments(float radius, float turns, float pixelsPerUnit) {
  // Circumference in pixels over chord length. A radius of 20 pixels gives about 41.9 per turn, so
  // a quarter turn gets 10.5, rounded up to 11; a radius of 50 gives 104.7 and is held at 96.
  const float perTurn = 2.0f * kPi * radius * pixelsPerUnit / kChordPixels;
  const int n = static_cast<int>(std::ceil(std::clamp(perTurn, float(kMinTurnSegments), float(kMaxTurnSegments)) * turns));
  // Arc divides by this count, so it must not be zero.
  return std::max(n, 1);
}

// Points of an arc, both ends included; steps by rotation so only one sin/cos is needed.
void Arc(const Vec2& centre, float radius, float fromDeg, float toDeg, int segments, bool includeLast,
         std::vector<Vec2>& out) {
  const float step = glm::radians(toDeg - fromDeg) / static_cast<float>(segments);
  const float c = std::cos(step), s = std::sin(step);
  Vec2 d(std::cos(glm::radians(fromDeg)) * radius, std::sin(glm::radians(fromDeg)) * radius);
  // A full circle leaves out its end point, which would repeat the first one.
  const int last = includeLast ? segments : segments - 1;
  for (int i = 0; i <= last; ++i) {
    out.push_back(centre + d);
    d = Vec2(d.x * c - d.y * s, d.x * s + d.y * c);
  }
}

// Twice the signed area of the triangle, positive when a, b, c turn counter-clockwise: (0,0),
// (1,0), (0,1) gives 1.
float Cross(const Vec2& a, const Vec2& b, const Vec2& c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Expects a counter-clockwise triangle. Points on an edge count as inside.
bool InTriangle(const Vec2& p, const Vec2& a, const Vec2& b, const Vec2& c) {
  return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

// Where a ray from the centre at `deg` leaves a half-extent box.
Vec2 OnBox(float deg, float hw, float hh) {
  const float a = glm::radians(deg);
  const float dx = std::cos(a), dy = std::sin(a);
  // A ray parallel to a side pair never meets it, so that distance is made huge and the other one
  // wins. For half extents 2 and 1 at 45 degrees the distances are 2.83 and 1.41, and the shorter
  // one gives the point (1, 1).
  const float tx = std::abs(dx) > 1e-6f ? hw / std::abs(dx) : 1e30f;
  const float ty = std::abs(dy) > 1e-6f ? hh / std::abs(dy) : 1e30f;
  const float t = std::min(tx, ty);
  return {dx * t, dy * t};
}

}  // namespace

PixelScale PixelScaleOf(const Camera& camera, int viewportHeightPixels) {
  PixelScale s;
  s.orthographic = camera.orthographic;
  const float h = static_cast<float>(viewportHeightPixels);
  // The orthographic size is half the visible height: 1080 pixels at size 5 make 108 pixels per
  // unit. For perspective this is the scale at distance 1: a 90 degree view of 1080 pixels gives
  // 540.
  s.pixelsPerUnit = camera.orthographic ? h / (2.0f * std::max(camera.orthographicSize, 1e-4f))
                                        : h / (2.0f * std::tan(glm::radians(camera.fieldOfView) * 0.5f));
  return s;
}

// Gives a convex, counter-clockwise outline around the origin in local units, as Fan needs.
// Replaces whatever `out` held.
void ShapeOutline(ShapeKind kind, const Vec2& size, float radius, float pixelsPerUnit, std::vector<Vec2>& out) {
  out.clear();
  const float hw = size.x * 0.5f, hh = size.y * 0.5f;
  switch (kind) {
    case ShapeKind::Circle:
      Arc({0.0f, 0.0f}, radius, 0.0f, 360.0f, Segments(radius, 1.0f, pixelsPerUnit), false, out);
      break;
    case ShapeKind::RoundedBox: {
      // A radius above half the shorter side would make the corner arcs overlap.
      const float r = std::clamp(radius, 0.0f, std::min(hw, hh));
      const int n = Segments(r, 0.25f, pixelsPerUnit);
      // The straight sides need no points of their own: they run from the end of one corner arc to
      // the start of the next.
      Arc({hw - r, hh - r}, r, 0.0f, 90.0f, n, true, out);
      Arc({-hw + r, hh - r}, r, 90.0f, 180.0f, n, true, out);
      Arc({-hw + r, -hh + r}, r, 180.0f, 270.0f, n, true, out);
      Arc({hw - r, -hh + r}, r, 270.0f, 360.0f, n, true, out);
      break;
    }
    case ShapeKind::Capsule: {
      // The radius follows from the size and the `radius` argument is not used. The longer side
      // decides where the two half circles sit, and equal sides give a circle.
      const float r = std::min(hw, hh);
      const int n = Segments(r, 0.5f, pixelsPerUnit);
      if (hw >= hh) {
        Arc({hw - r, 0.0f}, r, -90.0f, 90.0f, n, true, out);
        Arc({-hw + r, 0.0f}, r, 90.0f, 270.0f, n, true, out);
      } else {
        Arc({0.0f, hh - r}, r, 0.0f, 180.0f, n, true, out);
        Arc({0.0f, -hh + r}, r, 180.0f, 360.0f, n, true, out);
      }
      break;
    }
    default:
      out = {{hw, hh}, {-hw, hh}, {-hw, -hh}, {hw, -hh}};
      break;
  }
}

void MeshBuilder::Build(const DrawList& list, const PixelScale& scale) {
  vertices_.clear();
  indices_.clear();
  batches_.clear();
  chars_.clear();
  for (const DrawCommand& c : list.commands()) {
    // Points into the list, so it is good only while this list is being built.
    model_ = &c.model;
    // The length of the first matrix column is the model's scale along x, so an enlarged shape
    // gets finer curves.
    pixelsPerUnit_ = scale.At(c.depth) * glm::length(Vec3(c.model[0]));
    switch (c.kind) {
      case DrawKind::Shape:
        Shape(list, c);
        break;
      case DrawKind::Quad:
        Quad(c);
        break;
      case DrawKind::Text:
        Text(list, c, scale);
        break;
    }
  }
  // A batch ends where the next begins, which is known only now. First indices 0 and 12 with 18
  // indices in all give counts of 12 and 6.
  for (std::size_t i = 0; i < batches_.size(); ++i) {
    const std::uint32_t end =
        i + 1 < batches_.size() ? batches_[i + 1].firstIndex : static_cast<std::uint32_t>(indices_.size());
    batches_[i].indexCount = end - batches_[i].firstIndex;
  }
  // Must follow the counting above. A quad with fill 0, for one, opens a batch but adds no
  // triangles.
  std::erase_if(batches_, [](const Batch& b) { return b.indexCount == 0; });
}

// Merges only with the batch directly before, because joining across others would change what is
// painted over what. Text lines do not merge, since each one needs its own texture.
void MeshBuilder::Begin(Batch::Source source, const Texture* picture) {
  if (!batches_.empty() && source != Batch::Source::TextLine) {
    const Batch& last = batches_.back();
    if (last.source == source && last.picture == picture) return;
  }
  Batch& b = batches_.emplace_back();
  b.source = source;
  b.picture = picture;
  b.firstIndex = static_cast<std::uint32_t>(indices_.size());
}

void MeshBuilder::Index(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  indices_.push_back(a);
  indices_.push_back(b);
  indices_.push_back(c);
}

// Applies the model matrix to a point with z = 0, so the third column drops out; the last row is
// taken to be that of an affine matrix. Returns the index of the new vertex.
std::uint32_t MeshBuilder::Emit(const Vec2& p, const Vec2& uv, std::uint32_t rgba) {
  const glm::mat4& m = *model_;
  Vertex& v = vertices_.emplace_back();
  v.x = m[0][0] * p.x + m[1][0] * p.y + m[3][0];
  v.y = m[0][1] * p.x + m[1][1] * p.y + m[3][1];
  v.z = m[0][2] * p.x + m[1][2] * p.y + m[3][2];
  v.u = uv.x;
  v.v = uv.y;
  v.r = static_cast<std::uint8_t>(rgba);
  v.g = static_cast<std::uint8_t>(rgba >> 8);
  v.b = static_cast<std::uint8_t>(rgba >> 16);
  v.a = static_cast<std::uint8_t>(rgba >> 24);
  return static_cast<std::uint32_t>(vertices_.size() - 1);
}

void MeshBuilder::Triangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color& color) {
  const std::uint32_t rgba = Pack(color);
  // The white texture has one pixel, so one coordinate serves for all corners.
  const Vec2 uv(0.5f);
  const std::uint32_t first = Emit(a, uv, rgba);
  Emit(b, uv, rgba);
  Emit(c, uv, rgba);
  Index(first, first + 1, first + 2);
}

// Correct for convex outlines only, since all triangles share the first point. Twelve points give
// ten triangles.
void MeshBuilder::Fan(const std::vector<Vec2>& convex, const Color& color) {
  if (convex.size() < 3) return;
  const std::uint32_t rgba = Pack(color);
  const std::uint32_t first = static_cast<std::uint32_t>(vertices_.size());
  for (const Vec2& p : convex) Emit(p, Vec2(0.5f), rgba);
  const auto n = static_cast<std::uint32_t>(convex.size());
  for (std::uint32_t i = 1; i + 1 < n; ++i) Index(first, first + i, first + i + 1);
}

void MeshBuilder::Stroke(const std::vector<Vec2>& points, bool closed, float width, const Color& color) {
  const std::size_t n = points.size();
  if (n < 2 || width <= 0.0f) return;
  // A closed line has one more segment, from the last point back to the first.
  const std::size_t segments = closed ? n : n - 1;
  const float half = width * 0.5f;
  // Offset to the left of segment i, half the line width long. Coinciding points give a zero
  // offset, so their segment collapses instead of dividing by zero.
  auto normal = [&](std::size_t i) {
    const Vec2 d = points[(i + 1) % n] - points[i];
    const float len = glm::length(d);
    return len > 1e-9f ? Vec2(-d.y, d.x) * (half / len) : Vec2(0.0f);
  };
  for (std::size_t i = 0; i < segments; ++i) {
    const Vec2& a = points[i];
    const Vec2& b = points[(i + 1) % n];
    const Vec2 nrm = normal(i);
    Triangle(a + nrm, a - nrm, b - nrm, color);
    Triangle(a + nrm, b - nrm, b + nrm, color);
    // Bevel the joint with the next segment so corners show no notch.
    if (i + 1 < segments || closed) {
      const Vec2 next = normal((i + 1) % n);
      // One triangle per side, as the gap opens on the outer side of the turn, whichever that is.
      // Their winding varies with the turn, which relies on the back-end drawing with face culling
      // off.
      Triangle(b, b + nrm, b + next, color);
      Triangle(b, b - next, b - nrm, color);
    }
  }
}

void MeshBuilder::Polygon(std::span<const Vec2> points, const Color& color) {
  const int n = static_cast<int>(points.size());
  if (n < 3) return;
  float area = 0.0f;
  for (int i = 0; i < n; ++i) {
    const Vec2& a = points[i];
    const Vec2& b = points[(i + 1) % n];
    // Sums to twice the signed area; its sign tells which way the outline runs.
    area += a.x * b.y - b.x * a.y;
  }
  // Ear clipping on a counter-clockwise copy of the indices.
  ears_.resize(n);
  // A clockwise outline is walked backwards, so four points become 3, 2, 1, 0 and the tests below
  // can rely on one direction.
  for (int i = 0; i < n; ++i) ears_[i] = area >= 0.0f ? i : n - 1 - i;
  while (ears_.size() > 3) {
    const int m = static_cast<int>(ears_.size());
    bool clipped = false;
    for (int i = 0; i < m && !clipped; ++i) {
      const Vec2& a = points[ears_[(i + m - 1) % m]];
      const Vec2& b = points[ears_[i]];
      const Vec2& c = points[ears_[(i + 1) % m]];
      // A corner that bends inwards or lies on a straight line is no ear.
      if (Cross(a, b, c) <= 0.0f) continue;
      bool inside = false;
      for (int k = 0; k < m && !inside; ++k) {
        const int idx = ears_[k];
        // The ear's own corners lie on its edge, which InTriangle would count as inside.
        if (idx == ears_[(i + m - 1) % m] || idx == ears_[i] || idx == ears_[(i + 1) % m]) continue;
        inside = InTriangle(points[idx], a, b, c);
      }
      if (inside) continue;
      Triangle(a, b, c, color);
      ears_.erase(ears_.begin() + i);
      clipped = true;
    }
    // A self-crossing outline has no ear left: fill the rest as a fan.
    if (!clipped) break;
  }
  // Also adds the last triangle when the clipping went through and three corners are left.
  for (std::size_t i = 1; i + 1 < ears_.size(); ++i) Triangle(points[ears_[0]], points[ears_[i]], points[ears_[i + 1]], color);
}

void MeshBuilder::Shape(const DrawList& list, const DrawCommand& c) {
  Begin(Batch::Source::White);
  const bool outlined = c.outlineWidth > 0.0f;
  switch (c.shape) {
    case ShapeKind::Line: {
      const auto pts = list.Points(c);
      outline_.assign(pts.begin(), pts.end());
      // Drawn first and wider, so the line on top leaves a rim on both sides: width 2 with outline
      // 0.5 is stroked at 3.
      if (outlined) Stroke(outline_, false, c.lineWidth + 2.0f * c.outlineWidth, c.outlineColor);
      Stroke(outline_, false, c.lineWidth, c.color);
      break;
    }
    case ShapeKind::Polygon: {
      const auto pts = list.Points(c);
      Polygon(pts, c.color);
      if (outlined) {
        outline_.assign(pts.begin(), pts.end());
        // Unlike the other shapes, the outline is drawn over the fill and centred on the edge,
        // half of it inside.
        Stroke(outline_, true, c.outlineWidth, c.outlineColor);
      }
      break;
    }
    default:
      if (outlined) {
        const float w = c.outlineWidth;
        // Growing the size by 2w and the radius by w keeps corner centres in place: half width 5
        // with radius 2 and half width 6 with radius 3 both put them at 3.
        ShapeOutline(c.shape, c.size + Vec2(2.0f * w), c.radius + w, pixelsPerUnit_, expanded_);
        Fan(expanded_, c.outlineColor);
      }
      ShapeOutline(c.shape, c.size, c.radius, pixelsPerUnit_, outline_);
      Fan(outline_, c.color);
      break;
  }
}

void MeshBuilder::Quad(const DrawCommand& c) {
  Begin(c.texture ? Batch::Source::Picture : Batch::Source::White, c.texture);
  const float hw = c.size.x * 0.5f, hh = c.size.y * 0.5f;
  const Vec4& r = c.uvRect;
  const std::uint32_t rgba = Pack(c.color);
  // Texture coordinates follow from the position in the full quad, so a partial fill crops the
  // picture instead of squeezing it. A side of zero length takes the middle and avoids a division
  // by zero.
  auto uvOf = [&](const Vec2& p) {
    const float fx = c.size.x != 0.0f ? p.x / c.size.x + 0.5f : 0.5f;
    const float fy = c.size.y != 0.0f ? p.y / c.size.y + 0.5f : 0.5f;
    return Vec2(r.x + (r.z - r.x) * fx, r.y + (r.w - r.y) * fy);
  };
  auto rect = [&](float x0, float x1) {
    const Vec2 corners[4] = {{x0, -hh}, {x1, -hh}, {x1, hh}, {x0, hh}};
    std::uint32_t first = 0;
    for (int i = 0; i < 4; ++i) {
      const std::uint32_t at = Emit(corners[i], uvOf(corners[i]), rgba);
      if (i == 0) first = at;
    }
    Index(first, first + 1, first + 2);
    Index(first, first + 2, first + 3);
  };
  const float f = c.fillAmount;
  if (c.fill == FillMethod::Full || f >= 1.0f) {
    rect(-hw, hw);
  } else if (f <= 0.0f) {
    return;
  } else if (c.fill == FillMethod::Horizontal) {
    // Fills from the left: width 10 at 0.3 runs from -5 to -2.
    rect(-hw, -hw + c.size.x * f);
  } else {
    // Clockwise from twelve o'clock; between box corners the edge is straight,
    // so one triangle per stretch is exact.
    const float start = 90.0f, end = 90.0f - 360.0f * f;
    // Angle from the x axis to the top right corner, 45 degrees for a square; the other corners
    // follow by symmetry.
    const float corner = glm::degrees(std::atan2(hh, hw));
    // The corners in clockwise order from the top right.
    float angles[6];
    int count = 0;
    angles[count++] = start;
    // Keeps the corners that the sweep has passed. On a square, a fill of 0.25 ends at 0 degrees
    // and gives 90, 45, 0, so two triangles; 0.75 ends at -180 and gives four. Start, four corners
    // and end fit the six places.
    for (float a : {corner, -corner, -180.0f + corner, -180.0f - corner}) {
      if (a > end) angles[count++] = a;
    }
    angles[count++] = end;
    const std::uint32_t centre = Emit({0.0f, 0.0f}, uvOf({0.0f, 0.0f}), rgba);
    for (int i = 0; i < count; ++i) {
      const Vec2 p = OnBox(angles[i], hw, hh);
      Emit(p, uvOf(p), rgba);
    }
    // The rim vertices were added right after the centre, so rim point i sits at centre + i,
    // counted from 1.
    for (int i = 1; i < count; ++i) Index(centre, centre + i, centre + i + 1);
  }
}

void MeshBuilder::Text(const DrawList& list, const DrawCommand& c, const PixelScale& scale) {
  Font& font = Font::Default();
  const float size = c.fontSize;
  if (size <= 0.0f) return;
  const auto lines = font.BreakLines(list.Text(c), size, c.maxWidth);
  float blockWidth = c.maxWidth;
  std::vector<float> widths;
  widths.reserve(lines.size());
  for (const auto& line : lines) {
    widths.push_back(font.LineWidth(line, size));
    // Without wrapping, the widest line sets the block that left and right alignment refer to;
    // with wrapping it is maxWidth.
    if (c.maxWidth <= 0.0f) blockWidth = std::max(blockWidth, widths.back());
  }
  const float lineHeight = font.LineHeight(size);
  const float unitScale = glm::length(Vec3(c.model[1]));
  // Pixel height at which the line's texture is made: size 0.5 at 108 pixels per unit gives 54.
  // Beyond the bounds the quad keeps its true size and the texture is stretched or shrunk onto it.
  const int pixels = std::clamp(static_cast<int>(std::lround(size * unitScale * scale.At(c.depth))), kMinTextPixels,
                                kMaxTextPixels);
  const std::uint32_t rgba = Pack(c.color);
  // The block is centred on the origin: three lines of height 1 start at 1.5 and end at -1.5.
  float top = lineHeight * static_cast<float>(lines.size()) * 0.5f;
  for (std::size_t i = 0; i < lines.size(); ++i, top -= lineHeight) {
    // A blank line draws nothing, but the loop step still moves down by its height.
    if (lines[i].empty()) continue;
    const float w = widths[i];
    float x0 = -w * 0.5f;
    // In a block 10 wide, a line of width 4 starts at -5 when left-aligned, at 1 when
    // right-aligned and at -2 when centred.
    if (c.align == TextAlign::Left) x0 = -blockWidth * 0.5f;
    if (c.align == TextAlign::Right) x0 = blockWidth * 0.5f - w;
    Begin(Batch::Source::TextLine);
    Batch& b = batches_.back();
    // Kept as an offset, not a pointer, because chars_ may move in memory as later lines are
    // added.
    b.textFirst = static_cast<std::uint32_t>(chars_.size());
    b.textCount = static_cast<std::uint32_t>(lines[i].size());
    b.pixelSize = pixels;
    chars_.insert(chars_.end(), lines[i].begin(), lines[i].end());
    const Vec2 p0(x0, top - lineHeight), p1(x0 + w, top);
    const std::uint32_t first = Emit(p0, {0, 0}, rgba);
    Emit({p1.x, p0.y}, {1, 0}, rgba);
    Emit(p1, {1, 1}, rgba);
    Emit({p0.x, p1.y}, {0, 1}, rgba);
    Index(first, first + 1, first + 2);
    Index(first, first + 2, first + 3);
  }
}

}  // namespace bf
