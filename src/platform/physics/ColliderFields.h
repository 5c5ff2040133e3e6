#pragma once
// Registers the fields every collider shares; each collider type's
// registration starts with it. Internal to the physics layer.
#include "platform/core/ComponentRegistry.h"
#include "platform/physics/Collider.h"

namespace bf {

template <class C>
ComponentRegistrar<C>& WithColliderFields(ComponentRegistrar<C>& r) {
  return r.Property("isTrigger", &Collider::isTrigger, &Collider::SetIsTrigger)
      .Property("friction", &Collider::friction, &Collider::SetFriction)
      .Property("bounciness", &Collider::bounciness, &Collider::SetBounciness)
      .Property("center", &Collider::center, &Collider::SetCenter);
}

}  // namespace bf
