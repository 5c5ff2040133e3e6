/*
 * Feeds a polygon's corners, moved by the collider's centre, to the shape builder, and rebuilds
 * the collider whenever the corners are replaced.
 */
#include "platform/physics/PolygonCollider.h"

#include "platform/physics/ColliderFields.h"
#include "platform/physics/ShapeBuilder.h"

namespace bf {

void PolygonCollider::SetPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  Rebuild();
}

// The offset goes into a copy, so points_ keeps the corners as SetPoints received them.
void PolygonCollider::BuildShapes(ShapeBuilder& builder) const {
  std::vector<Vec2> shifted;
  shifted.reserve(points_.size());
  for (const Vec2& p : points_) shifted.push_back(p + Vec2(center()));
  builder.AddPolygon(shifted);
}

namespace {
ComponentRegistrar<PolygonCollider> gPolygon("PolygonCollider");
const bool kRegistered =
    WithColliderFields(gPolygon).Property("points", &PolygonCollider::GetPoints, &PolygonCollider::SetPoints).Register();
}  // namespace

}  // namespace bf
