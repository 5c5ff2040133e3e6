#pragma once
// Holds two bodies (or a body and the world) rigidly in their relative pose
// at the time the joint is built: grips, stuck arrows.
#include "platform/physics/Joint.h"

namespace bf {

class FixedJoint final : public Joint {
 protected:
  b2Joint* CreateJoint(const JointBuild& build) override;
};

}  // namespace bf
