/*
 * Keeps a line of points and its loop flag, rebuilds the shapes when either is set, and registers
 * both as properties.
 */
#include "platform/physics/EdgeCollider.h"

#include "platform/physics/ColliderFields.h"
#include "platform/physics/ShapeBuilder.h"

namespace bf {

void EdgeCollider::SetPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  Rebuild();
}

void EdgeCollider::SetLoop(bool loop) {
  loop_ = loop;
  Rebuild();
}

void EdgeCollider::BuildShapes(ShapeBuilder& builder) const {
  // The offset goes into a copy, so points_ stays as the caller set it.
  std::vector<Vec2> shifted;
  shifted.reserve(points_.size());
  for (const Vec2& p : points_) shifted.push_back(p + Vec2(center()));
  builder.AddChain(shifted, loop_);
}

namespace {
ComponentRegistrar<EdgeCollider> gEdge("EdgeCollider");
// Must stay below gEdge, as globals in a file are initialized in order.
const bool kRegistered = WithColliderFields(gEdge)
                             .Property("points", &EdgeCollider::GetPoints, &EdgeCollider::SetPoints)
                             .Property("loop", &EdgeCollider::loop, &EdgeCollider::SetLoop)
                             .Register();
}  // namespace

}  // namespace bf
