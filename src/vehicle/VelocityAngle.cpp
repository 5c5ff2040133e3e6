/*
 * Sets the angular velocity afresh on every physics step, so contacts and drag cannot wear the
 * spin down, and any turn about x or y is cleared.
 */
#include "vehicle/VelocityAngle.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/physics/Rigidbody.h"

namespace bf {

void VelocityAngle::Awake() { _rigidbody = GetComponent<Rigidbody>(); }

void VelocityAngle::FixedUpdate() {
  if (Rigidbody* body = _rigidbody.Get()) body->SetAngularVelocity(Vec3(0.0f, 0.0f, _velocity));
}

namespace {
const bool kRegistered =
    ComponentRegistrar<VelocityAngle>("VelocityAngle").Field("_velocity", &VelocityAngle::_velocity).Register();
}  // namespace

}  // namespace bf
