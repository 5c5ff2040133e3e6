/*
 * Gives receivers the other object's transform, or null without an object.
 */
#include "platform/physics/Collision.h"

#include "platform/core/Transform.h"

namespace bf {

Transform* Collision::transform() const { return gameObject ? &gameObject->transform() : nullptr; }

}  // namespace bf
