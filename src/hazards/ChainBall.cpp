/*
 * Each frame asks the rigid body to rotate to the z part of its current rotation alone, which
 * drops the other two angles.
 */
#include "hazards/ChainBall.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/physics/Rigidbody.h"

namespace bf {

namespace {
const bool kRegistered = ComponentRegistrar<ChainBall>("ChainBall").Register();
}

void ChainBall::Start() { _rigi = Ref<Rigidbody>(GetComponent<Rigidbody>()); }

void ChainBall::Update() {
  if (Rigidbody* body = _rigi.Get()) body->MoveRotation(QuatFromZ(transform().eulerAngles().z));
}

}  // namespace bf
