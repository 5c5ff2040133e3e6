/*
 * Gives a collider the shape of a box and rebuilds it when the size changes.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/physics/ColliderFields.h"
#include "platform/physics/ShapeBuilder.h"

namespace bf {

void BoxCollider::SetSize(Vec3 size) {
  size_ = size;
  Rebuild();
}

void BoxCollider::BuildShapes(ShapeBuilder& builder) const {
  // AddBox takes half extents, so a size of (2, 1) passes (1, 0.5).
  builder.AddBox(Vec2(center()), Vec2(size_) * 0.5f);
}

namespace {
ComponentRegistrar<BoxCollider> gBox("BoxCollider");
const bool kRegistered = WithColliderFields(gBox).Property("size", &BoxCollider::size, &BoxCollider::SetSize).Register();
}  // namespace

}  // namespace bf
