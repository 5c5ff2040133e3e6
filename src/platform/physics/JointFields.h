/*
 * Chains the eight properties shared by joints onto a component's registrar, pairing each name
 * with a Joint data member and the setter that changes it, so a joint type can register them all
 * in one call.
 */
#pragma once
// Registers the fields every joint shares. Internal to the physics layer.
#include "platform/core/ComponentRegistry.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"

namespace bf {

// Returns what the last Property call returns, so the caller can go on chaining fields of its own.
template <class J>
ComponentRegistrar<J>& WithJointFields(ComponentRegistrar<J>& r) {
  return r.Property("connectedBody", &Joint::connectedBody, &Joint::SetConnectedBody)
      .Property("anchor", &Joint::anchor, &Joint::SetAnchor)
      .Property("connectedAnchor", &Joint::connectedAnchor, &Joint::SetConnectedAnchor)
      .Property("autoConfigureConnectedAnchor", &Joint::autoConfigureConnectedAnchor,
                &Joint::SetAutoConfigureConnectedAnchor)
      .Property("breakForce", &Joint::breakForce, &Joint::SetBreakForce)
      .Property("breakTorque", &Joint::breakTorque, &Joint::SetBreakTorque)
      .Property("enableCollision", &Joint::enableCollision, &Joint::SetEnableCollision)
      .Property("enablePreprocessing", &Joint::enablePreprocessing, &Joint::SetEnablePreprocessing);
}

}  // namespace bf
