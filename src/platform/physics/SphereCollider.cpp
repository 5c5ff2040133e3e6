/*
 * A circle collider: the registered property and direct callers both change the radius through
 * SetRadius, which calls Rebuild, and BuildShapes adds a single circle at the collider's centre.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/physics/ColliderFields.h"
#include "platform/physics/ShapeBuilder.h"

namespace bf {

void SphereCollider::SetRadius(float radius) {
  radius_ = radius;
  Rebuild();
}

void SphereCollider::BuildShapes(ShapeBuilder& builder) const { builder.AddCircle(Vec2(center()), radius_); }

namespace {
// Defined before kRegistered, whose initialiser uses it.
ComponentRegistrar<SphereCollider> gSphere("SphereCollider");
const bool kRegistered =
    WithColliderFields(gSphere).Property("radius", &SphereCollider::radius, &SphereCollider::SetRadius).Register();
}  // namespace

}  // namespace bf
