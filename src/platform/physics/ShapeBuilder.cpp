/*
 * Converts boxes, circles, polygons and chains from an object's local space into Box2D fixtures.
 * Points pass through world space into the body's frame, which bakes in the object's offset,
 * rotation and scale at build time. Boxes and polygons meet in AddConvex, which cleans and checks
 * the outline. Accepted shapes end in Add, which records the fixture, while unusable ones are
 * logged and skipped.
 */
#include "platform/physics/ShapeBuilder.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/B2Convert.h"

namespace bf {

namespace {
// Shapes smaller than this make the solver unstable and are skipped.
constexpr float kMinExtent = 0.005f;

// Shoelace formula, positive for counter-clockwise order: the unit square gives 1, or -1 when
// reversed. The modulo closes the outline.
float SignedArea(const std::vector<b2Vec2>& pts) {
  float area = 0.0f;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    const b2Vec2& a = pts[i];
    const b2Vec2& b = pts[(i + 1) % pts.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return area * 0.5f;
}

// Convex hull, counter-clockwise (monotone chain); the solver's own hull
// builder gives up silently on degenerate input.
std::vector<b2Vec2> ConvexHull(std::vector<b2Vec2> pts) {
  std::sort(pts.begin(), pts.end(), [](const b2Vec2& a, const b2Vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  // Too few points come back unchanged, so callers must check the size.
  if (pts.size() < 3) return pts;
  std::vector<b2Vec2> hull(2 * pts.size());
  std::size_t k = 0;
  auto cross = [](const b2Vec2& o, const b2Vec2& a, const b2Vec2& b) { return b2Cross(a - o, b - o); };
  for (const b2Vec2& p : pts) {
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0.0f) --k;
    hull[k++] = p;
  }
  // The upper chain starts at the second-last point, as the last is already on the hull. The limit
  // stops it from popping the lower chain.
  for (std::size_t i = pts.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0.0f) --k;
    hull[k++] = pts[i];
  }
  // The walk ends by adding the first point again, so that copy is cut. Collinear input leaves two
  // points.
  hull.resize(k - 1);
  return hull;
}

// Drops points that sit on top of the one before, which the chain builder rejects.
std::vector<b2Vec2> WithoutDuplicates(const std::vector<b2Vec2>& pts, bool loop) {
  std::vector<b2Vec2> out;
  for (const b2Vec2& p : pts) {
    // Compares with the last point kept, so a run of tiny steps still yields a point once it has
    // moved far enough.
    if (out.empty() || b2DistanceSquared(out.back(), p) > b2_linearSlop * b2_linearSlop) out.push_back(p);
  }
  if (loop && out.size() > 2 && b2DistanceSquared(out.front(), out.back()) <= b2_linearSlop * b2_linearSlop) {
    out.pop_back();
  }
  return out;
}
}  // namespace

ShapeBuilder::ShapeBuilder(b2Body& body, const Transform& transform, const b2FixtureDef& base)
    : body_(body), transform_(transform), base_(base) {
  const Vec3 s = transform.lossyScale();
  radiusScale_ = std::max(std::abs(s.x), std::abs(s.y));
}

b2Vec2 ShapeBuilder::ToBody(Vec2 local) const {
  const Vec3 world = transform_.TransformPoint(Vec3(local, 0.0f));
  return body_.GetLocalPoint(ToB2(world));
}

void ShapeBuilder::Add(const b2Shape& shape) {
  b2FixtureDef def = base_;
  // CreateFixture clones the shape, so callers may pass a local one.
  def.shape = &shape;
  fixtures_.push_back(body_.CreateFixture(&def));
}

void ShapeBuilder::AddBox(Vec2 center, Vec2 halfSize) {
  const Vec2 h = glm::abs(halfSize);
  AddConvex({ToBody(center + Vec2(-h.x, -h.y)), ToBody(center + Vec2(h.x, -h.y)), ToBody(center + Vec2(h.x, h.y)),
             ToBody(center + Vec2(-h.x, h.y))});
}

void ShapeBuilder::AddCircle(Vec2 center, float radius) {
  // A circle cannot become an ellipse, so the larger scale wins: radius 0.5 under scale (-2, 1)
  // becomes 1.
  const float r = std::abs(radius) * radiusScale_;
  if (r < kMinExtent) {
    log::Warn("Collider on '{}': circle of radius {} is too small, skipped", transform_.gameObject().name(), r);
    return;
  }
  b2CircleShape circle;
  circle.m_p = ToBody(center);
  circle.m_radius = r;
  Add(circle);
}

void ShapeBuilder::AddPolygon(const std::vector<Vec2>& points) {
  std::vector<b2Vec2> pts;
  pts.reserve(points.size());
  for (const Vec2& p : points) pts.push_back(ToBody(p));
  const std::vector<b2Vec2> hull = ConvexHull(std::move(pts));
  if (hull.size() <= b2_maxPolygonVertices) {
    AddConvex(hull);
    return;
  }
  // A fan from the first corner, each piece within the corner limit.
  const std::size_t step = b2_maxPolygonVertices - 2;
  // With a limit of 8 the step is 6. Ten corners give pieces 0-7 and 0, 7, 8, 9; sharing corner 7
  // leaves no gap.
  for (std::size_t start = 1; start + 1 < hull.size(); start += step) {
    std::vector<b2Vec2> piece{hull[0]};
    for (std::size_t i = start; i < std::min(hull.size(), start + step + 1); ++i) piece.push_back(hull[i]);
    AddConvex(piece);
  }
}

void ShapeBuilder::AddConvex(const std::vector<b2Vec2>& bodyPoints) {
  // Rebuilding the hull also restores counter-clockwise order after a mirroring scale.
  const std::vector<b2Vec2> hull = ConvexHull(WithoutDuplicates(bodyPoints, true));
  if (hull.size() < 3 || hull.size() > b2_maxPolygonVertices || SignedArea(hull) < kMinExtent * kMinExtent) {
    log::Warn("Collider on '{}': degenerate polygon skipped", transform_.gameObject().name());
    return;
  }
  b2PolygonShape polygon;
  polygon.Set(hull.data(), static_cast<int32>(hull.size()));
  Add(polygon);
}

void ShapeBuilder::AddChain(const std::vector<Vec2>& points, bool loop) {
  std::vector<b2Vec2> pts;
  pts.reserve(points.size());
  for (const Vec2& p : points) pts.push_back(ToBody(p));
  pts = WithoutDuplicates(pts, loop);
  if (pts.size() < (loop ? 3u : 2u)) {
    log::Warn("Collider on '{}': an edge needs at least {} distinct points", transform_.gameObject().name(),
              loop ? 3 : 2);
    return;
  }
  b2ChainShape chain;
  if (loop) {
    // Counter-clockwise, so the solid side faces outward.
    if (SignedArea(pts) < 0.0f) std::reverse(pts.begin(), pts.end());
    // CreateLoop joins last to first itself, so the closing duplicate had to be removed earlier.
    chain.CreateLoop(pts.data(), static_cast<int32>(pts.size()));
  } else {
    // One-sided edges are solid on their right; running right to left puts that side up.
    const b2Vec2 worldFirst = body_.GetWorldPoint(pts.front());
    const b2Vec2 worldLast = body_.GetWorldPoint(pts.back());
    if (worldLast.x > worldFirst.x) std::reverse(pts.begin(), pts.end());
    // Extends each end in a straight line as a neighbour for smooth contacts: (4, 0) followed by
    // (1, 0) gives (7, 0).
    const b2Vec2 prev = pts.front() + (pts.front() - pts[1]);
    const b2Vec2 next = pts.back() + (pts.back() - pts[pts.size() - 2]);
    chain.CreateChain(pts.data(), static_cast<int32>(pts.size()), prev, next);
  }
  Add(chain);
}

}  // namespace bf
