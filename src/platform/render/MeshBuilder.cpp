#include "platform/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Camera.h"
#include "platform/render/Font.h"

namespace bf {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kCircleSegments = 40;
constexpr int kCornerSegments = 8;
constexpr int kCapSegments = 16;
constexpr int kMinTextPixels = 4;
constexpr int kMaxTextPixels = 256;

std::uint32_t Pack(const Color& c) {
  auto byte = [](float v) { return static_cast<std::uint32_t>(Clamp01(v) * 255.0f + 0.5f); };
  return byte(c.r) | byte(c.g) << 8 | byte(c.b) << 16 | byte(c.a) << 24;
}

void Arc(const Vec2& centre, float radius, float fromDeg, float toDeg, int segments, std::vector<Vec2>& out) {
  for (int i = 0; i <= segments; ++i) {
    const float a = glm::radians(fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / static_cast<float>(segments));
    out.emplace_back(centre.x + radius * std::cos(a), centre.y + radius * std::sin(a));
  }
}

float Cross(const Vec2& a, const Vec2& b, const Vec2& c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

bool InTriangle(const Vec2& p, const Vec2& a, const Vec2& b, const Vec2& c) {
  return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

// Where a ray from the centre at `deg` leaves a half-extent box.
Vec2 OnBox(float deg, float hw, float hh) {
  const float a = glm::radians(deg);
  const float dx = std::cos(a), dy = std::sin(a);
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
  s.pixelsPerUnit = camera.orthographic ? h / (2.0f * std::max(camera.orthographicSize, 1e-4f))
                                        : h / (2.0f * std::tan(glm::radians(camera.fieldOfView) * 0.5f));
  return s;
}

void ShapeOutline(ShapeKind kind, const Vec2& size, float radius, std::vector<Vec2>& out) {
  out.clear();
  const float hw = size.x * 0.5f, hh = size.y * 0.5f;
  switch (kind) {
    case ShapeKind::Circle:
      for (int i = 0; i < kCircleSegments; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / kCircleSegments;
        out.emplace_back(radius * std::cos(a), radius * std::sin(a));
      }
      break;
    case ShapeKind::RoundedBox: {
      const float r = std::clamp(radius, 0.0f, std::min(hw, hh));
      Arc({hw - r, hh - r}, r, 0.0f, 90.0f, kCornerSegments, out);
      Arc({-hw + r, hh - r}, r, 90.0f, 180.0f, kCornerSegments, out);
      Arc({-hw + r, -hh + r}, r, 180.0f, 270.0f, kCornerSegments, out);
      Arc({hw - r, -hh + r}, r, 270.0f, 360.0f, kCornerSegments, out);
      break;
    }
    case ShapeKind::Capsule:
      if (hw >= hh) {
        Arc({hw - hh, 0.0f}, hh, -90.0f, 90.0f, kCapSegments, out);
        Arc({-hw + hh, 0.0f}, hh, 90.0f, 270.0f, kCapSegments, out);
      } else {
        Arc({0.0f, hh - hw}, hw, 0.0f, 180.0f, kCapSegments, out);
        Arc({0.0f, -hh + hw}, hw, 180.0f, 360.0f, kCapSegments, out);
      }
      break;
    default:
      out = {{hw, hh}, {-hw, hh}, {-hw, -hh}, {hw, -hh}};
      break;
  }
}

void MeshBuilder::Build(const DrawList& list, const PixelScale& scale) {
  vertices_.clear();
  batches_.clear();
  chars_.clear();
  for (const DrawCommand& c : list.commands()) {
    model_ = &c.model;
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
  for (std::size_t i = 0; i < batches_.size(); ++i) {
    const std::uint32_t end =
        i + 1 < batches_.size() ? batches_[i + 1].firstVertex : static_cast<std::uint32_t>(vertices_.size());
    batches_[i].vertexCount = end - batches_[i].firstVertex;
  }
  std::erase_if(batches_, [](const Batch& b) { return b.vertexCount == 0; });
}

void MeshBuilder::Begin(Batch::Source source, const Texture* picture) {
  if (!batches_.empty() && source != Batch::Source::TextLine) {
    const Batch& last = batches_.back();
    if (last.source == source && last.picture == picture) return;
  }
  Batch& b = batches_.emplace_back();
  b.source = source;
  b.picture = picture;
  b.firstVertex = static_cast<std::uint32_t>(vertices_.size());
}

void MeshBuilder::Emit(const Vec2& p, const Vec2& uv, std::uint32_t rgba) {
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
}

void MeshBuilder::Triangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color& color) {
  const std::uint32_t rgba = Pack(color);
  const Vec2 uv(0.5f);
  Emit(a, uv, rgba);
  Emit(b, uv, rgba);
  Emit(c, uv, rgba);
}

void MeshBuilder::Fan(const std::vector<Vec2>& convex, const Color& color) {
  for (std::size_t i = 1; i + 1 < convex.size(); ++i) Triangle(convex[0], convex[i], convex[i + 1], color);
}

void MeshBuilder::Stroke(const std::vector<Vec2>& points, bool closed, float width, const Color& color) {
  const std::size_t n = points.size();
  if (n < 2 || width <= 0.0f) return;
  const std::size_t segments = closed ? n : n - 1;
  const float half = width * 0.5f;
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
    area += a.x * b.y - b.x * a.y;
  }
  // Ear clipping on a counter-clockwise copy of the indices.
  ears_.resize(n);
  for (int i = 0; i < n; ++i) ears_[i] = area >= 0.0f ? i : n - 1 - i;
  while (ears_.size() > 3) {
    const int m = static_cast<int>(ears_.size());
    bool clipped = false;
    for (int i = 0; i < m && !clipped; ++i) {
      const Vec2& a = points[ears_[(i + m - 1) % m]];
      const Vec2& b = points[ears_[i]];
      const Vec2& c = points[ears_[(i + 1) % m]];
      if (Cross(a, b, c) <= 0.0f) continue;
      bool inside = false;
      for (int k = 0; k < m && !inside; ++k) {
        const int idx = ears_[k];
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
  for (std::size_t i = 1; i + 1 < ears_.size(); ++i) Triangle(points[ears_[0]], points[ears_[i]], points[ears_[i + 1]], color);
}

void MeshBuilder::Shape(const DrawList& list, const DrawCommand& c) {
  Begin(Batch::Source::White);
  const bool outlined = c.outlineWidth > 0.0f;
  switch (c.shape) {
    case ShapeKind::Line: {
      const auto pts = list.Points(c);
      outline_.assign(pts.begin(), pts.end());
      if (outlined) Stroke(outline_, false, c.lineWidth + 2.0f * c.outlineWidth, c.outlineColor);
      Stroke(outline_, false, c.lineWidth, c.color);
      break;
    }
    case ShapeKind::Polygon: {
      const auto pts = list.Points(c);
      Polygon(pts, c.color);
      if (outlined) {
        outline_.assign(pts.begin(), pts.end());
        Stroke(outline_, true, c.outlineWidth, c.outlineColor);
      }
      break;
    }
    default:
      if (outlined) {
        const float w = c.outlineWidth;
        ShapeOutline(c.shape, c.size + Vec2(2.0f * w), c.radius + w, expanded_);
        Fan(expanded_, c.outlineColor);
      }
      ShapeOutline(c.shape, c.size, c.radius, outline_);
      Fan(outline_, c.color);
      break;
  }
}

void MeshBuilder::Quad(const DrawCommand& c) {
  Begin(c.texture ? Batch::Source::Picture : Batch::Source::White, c.texture);
  const float hw = c.size.x * 0.5f, hh = c.size.y * 0.5f;
  const Vec4& r = c.uvRect;
  const std::uint32_t rgba = Pack(c.color);
  auto uvOf = [&](const Vec2& p) {
    const float fx = c.size.x != 0.0f ? p.x / c.size.x + 0.5f : 0.5f;
    const float fy = c.size.y != 0.0f ? p.y / c.size.y + 0.5f : 0.5f;
    return Vec2(r.x + (r.z - r.x) * fx, r.y + (r.w - r.y) * fy);
  };
  auto tri = [&](const Vec2& a, const Vec2& b, const Vec2& d) {
    Emit(a, uvOf(a), rgba);
    Emit(b, uvOf(b), rgba);
    Emit(d, uvOf(d), rgba);
  };
  auto rect = [&](float x0, float x1) {
    tri({x0, -hh}, {x1, -hh}, {x1, hh});
    tri({x0, -hh}, {x1, hh}, {x0, hh});
  };
  const float f = c.fillAmount;
  if (c.fill == FillMethod::Full || f >= 1.0f) {
    rect(-hw, hw);
  } else if (f <= 0.0f) {
    return;
  } else if (c.fill == FillMethod::Horizontal) {
    rect(-hw, -hw + c.size.x * f);
  } else {
    // Clockwise from twelve o'clock; between box corners the edge is straight,
    // so one triangle per stretch is exact.
    const float start = 90.0f, end = 90.0f - 360.0f * f;
    const float corner = glm::degrees(std::atan2(hh, hw));
    // The corners in clockwise order from the top right.
    float angles[6];
    int count = 0;
    angles[count++] = start;
    for (float a : {corner, -corner, -180.0f + corner, -180.0f - corner}) {
      if (a > end) angles[count++] = a;
    }
    angles[count++] = end;
    for (int i = 0; i + 1 < count; ++i) tri({0.0f, 0.0f}, OnBox(angles[i], hw, hh), OnBox(angles[i + 1], hw, hh));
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
    if (c.maxWidth <= 0.0f) blockWidth = std::max(blockWidth, widths.back());
  }
  const float lineHeight = font.LineHeight(size);
  const float unitScale = glm::length(Vec3(c.model[1]));
  const int pixels = std::clamp(static_cast<int>(std::lround(size * unitScale * scale.At(c.depth))), kMinTextPixels,
                                kMaxTextPixels);
  const std::uint32_t rgba = Pack(c.color);
  float top = lineHeight * static_cast<float>(lines.size()) * 0.5f;
  for (std::size_t i = 0; i < lines.size(); ++i, top -= lineHeight) {
    if (lines[i].empty()) continue;
    const float w = widths[i];
    float x0 = -w * 0.5f;
    if (c.align == TextAlign::Left) x0 = -blockWidth * 0.5f;
    if (c.align == TextAlign::Right) x0 = blockWidth * 0.5f - w;
    Begin(Batch::Source::TextLine);
    Batch& b = batches_.back();
    b.textFirst = static_cast<std::uint32_t>(chars_.size());
    b.textCount = static_cast<std::uint32_t>(lines[i].size());
    b.pixelSize = pixels;
    chars_.insert(chars_.end(), lines[i].begin(), lines[i].end());
    const Vec2 p0(x0, top - lineHeight), p1(x0 + w, top);
    Emit(p0, {0, 0}, rgba);
    Emit({p1.x, p0.y}, {1, 0}, rgba);
    Emit(p1, {1, 1}, rgba);
    Emit(p0, {0, 0}, rgba);
    Emit(p1, {1, 1}, rgba);
    Emit({p0.x, p1.y}, {0, 1}, rgba);
  }
}

}  // namespace bf
