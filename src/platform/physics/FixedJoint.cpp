/*
 * Welds two bodies in the pose described by JointBuild and registers the component.
 */
#include "platform/physics/FixedJoint.h"

#include <box2d/box2d.h>

#include "platform/physics/JointBuild.h"
#include "platform/physics/JointFields.h"

namespace bf {

b2Joint* FixedJoint::CreateJoint(const JointBuild& build) {
  b2WeldJointDef def;
  build.Fill(def);
  // With zero stiffness Box2D holds the angle as a hard constraint, not a spring.
  def.stiffness = 0.0f;  // rigid
  def.damping = 0.0f;
  return build.world->CreateJoint(&def);
}

namespace {
ComponentRegistrar<FixedJoint> gFixed("FixedJoint");
const bool kRegistered = WithJointFields(gFixed).Register();
}  // namespace

}  // namespace bf
