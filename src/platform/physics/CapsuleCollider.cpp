/*
 * Builds a capsule from a box and two circles, or from one circle when there is no straight part;
 * each setter rebuilds the shapes.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>

#include "platform/physics/ColliderFields.h"
#include "platform/physics/ShapeBuilder.h"

namespace bf {

void CapsuleCollider::SetRadius(float radius) {
  radius_ = radius;
  Rebuild();
}

void CapsuleCollider::SetHeight(float height) {
  height_ = height;
  Rebuild();
}

void CapsuleCollider::SetDirection(int direction) {
  direction_ = std::clamp(direction, 0, 2);
  Rebuild();
}

void CapsuleCollider::BuildShapes(ShapeBuilder& builder) const {
  const Vec2 c(center());
  // Half the straight part, without the caps: height 2 and radius 0.5 give 0.5. A height of at
  // most twice the radius gives 0, and the shape becomes a circle.
  const float half = std::max(0.0f, height_ * 0.5f - radius_);
  if (direction_ == 2 || half <= 0.0f) {
    builder.AddCircle(c, radius_);
    return;
  }
  const Vec2 along = direction_ == 0 ? Vec2(1.0f, 0.0f) : Vec2(0.0f, 1.0f);
  // Swapping the components gives the other axis without a negative sign, so the sum below is a
  // valid half extent.
  const Vec2 across(along.y, along.x);
  builder.AddBox(c, along * half + across * radius_);
  builder.AddCircle(c + along * half, radius_);
  builder.AddCircle(c - along * half, radius_);
}

namespace {
ComponentRegistrar<CapsuleCollider> gCapsule("CapsuleCollider");
const bool kRegistered = WithColliderFields(gCapsule)
                             .Property("radius", &CapsuleCollider::radius, &CapsuleCollider::SetRadius)
                             .Property("height", &CapsuleCollider::height, &CapsuleCollider::SetHeight)
                             .Property("direction", &CapsuleCollider::direction, &CapsuleCollider::SetDirection)
                             .Register();
}  // namespace

}  // namespace bf
