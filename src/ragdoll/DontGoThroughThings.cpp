#include "ragdoll/DontGoThroughThings.h"

#include <algorithm>

#include "platform/core/ComponentRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace bf {

namespace {
const bool kRegistered = ComponentRegistrar<DontGoThroughThings>("DontGoThroughThings")
                             .Field("layerMask", &DontGoThroughThings::layerMask)
                             .Field("skinWidth", &DontGoThroughThings::skinWidth)
                             .Register();
}  // namespace

// Positions are those of the body's centre of mass: a body part's node sits at its
// joint, off its shape, and its shape is what must not pass through things.
void DontGoThroughThings::Awake() {
  myRigidbody = GetComponent<Rigidbody>();
  if (!myRigidbody) return;
  previousPosition = myRigidbody->worldCenterOfMass();
  if (auto* collider = GetComponent<Collider>()) {
    // Shapes live in the plane and their bounds have no depth, so only x and y count.
    const Vec3 extents = collider->bounds().extents;
    minimumExtent = std::min(extents.x, extents.y);
  }
  partialExtent = minimumExtent * (1.0f - skinWidth);
  sqrMinimumExtent = minimumExtent * minimumExtent;
}

void DontGoThroughThings::FixedUpdate() {
  Rigidbody* body = myRigidbody.Get();
  if (body == nullptr) return;
  const Vec3 centre = body->worldCenterOfMass();
  if (body->isKinematic()) {
    // Posing moves a kinematic part without passing through anything; follow it, so the
    // first free step measures only its own move and never snaps the part back to its old place.
    previousPosition = centre;
    return;
  }
  const Vec3 movement = centre - previousPosition;
  const float sqrLength = glm::dot(movement, movement);
  if (sqrLength > sqrMinimumExtent) {
    const float length = std::sqrt(sqrLength);
    RaycastHit hit;
    if (Physics::Raycast(previousPosition, movement, hit, length, static_cast<int>(layerMask))) {
      const Vec3 stop = hit.point - (movement / length) * partialExtent;
      body->SetPosition(body->position() + (stop - centre));
    }
  }
  previousPosition = body->worldCenterOfMass();
}

}  // namespace bf
