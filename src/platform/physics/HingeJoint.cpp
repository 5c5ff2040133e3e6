/*
 * Runs a Box2D revolute joint from settings given in degrees. Limits go to the live joint at once,
 * or in CreateJoint when there is none yet. Spring and motor settings are only stored; BeforeStep
 * reads them each step and turns them into a speed and a torque cap for the one motor the Box2D
 * joint has, which is why the two cannot act together.
 */
#include "platform/physics/HingeJoint.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/B2Convert.h"
#include "platform/physics/JointBuild.h"
#include "platform/physics/JointFields.h"

namespace bf {

namespace {
// Largest share of the angle error the spring servo closes in one step;
// more makes stiff springs on light parts ring.
constexpr float kMaxServoShare = 0.1f;

// Brings an angle into -pi..pi, so 270 degrees becomes -90.
float WrapRadians(float a) { return std::remainder(a, 2.0f * b2_pi); }
}  // namespace

void HingeJoint::SetAxis(Vec3 axis) {
  axis_ = axis;
  // The rebuild takes a new reference angle, so the pose at that moment becomes the new zero.
  MarkDirty();
}

void HingeJoint::SetUseSpring(bool on) { useSpring_ = on; }
void HingeJoint::SetSpring(JointSpring spring) { spring_ = spring; }
void HingeJoint::SetUseMotor(bool on) { useMotor_ = on; }
void HingeJoint::SetMotor(JointMotor motor) { motor_ = motor; }

void HingeJoint::SetUseLimits(bool on) {
  useLimits_ = on;
  ApplyLimits();
}

void HingeJoint::SetLimits(JointLimits limits) {
  limits_ = limits;
  ApplyLimits();
}

void HingeJoint::ApplyLimits() {
  if (auto* hinge = static_cast<b2RevoluteJoint*>(joint())) ApplyLimitsTo(*hinge);
}

void HingeJoint::ApplyLimitsTo(b2RevoluteJoint& hinge) const {
  float lo = limits_.min * kDegToRad * Sign();
  float hi = limits_.max * kDegToRad * Sign();
  // Box2D needs lower <= upper, and a negative sign reverses them: -30..90 becomes 30..-90,
  // swapped to -90..30.
  if (lo > hi) std::swap(lo, hi);
  hinge.SetLimits(lo, hi);
  hinge.EnableLimit(useLimits_);
}

float HingeJoint::angle() const {
  const auto* hinge = static_cast<const b2RevoluteJoint*>(joint());
  if (hinge == nullptr) return 0.0f;
  // Wrapped, so a hinge turned by 190 degrees reads -170.
  return Sign() * WrapRadians(hinge->GetJointAngle()) * kRadToDeg;
}

float HingeJoint::velocity() const {
  const auto* hinge = static_cast<const b2RevoluteJoint*>(joint());
  if (hinge == nullptr) return 0.0f;
  return Sign() * hinge->GetJointSpeed() * kRadToDeg;
}

b2Joint* HingeJoint::CreateJoint(const JointBuild& build) {
  b2RevoluteJointDef def;
  build.Fill(def);
  b2Joint* created = build.world->CreateJoint(&def);
  ApplyLimitsTo(*static_cast<b2RevoluteJoint*>(created));
  return created;
}

void HingeJoint::BeforeStep(float dt) {
  auto* hinge = static_cast<b2RevoluteJoint*>(joint());
  const float sign = Sign();
  if (useMotor_) {
    const float target = sign * motor_.targetVelocity * kDegToRad;
    float torque = std::max(0.0f, motor_.force);
    const float speed = hinge->GetJointSpeed();
    // A free-spinning motor only drives: it lets a faster spin run on.
    if (motor_.freeSpin && speed * target > 0.0f && std::abs(speed) > std::abs(target)) torque = 0.0f;
    hinge->SetMotorSpeed(target);
    hinge->SetMaxMotorTorque(torque);
    // A zero cap switches the motor off and lets the hinge turn freely.
    hinge->EnableMotor(torque > 0.0f);
    return;
  }
  if (useSpring_) {
    const float k = std::max(0.0f, spring_.spring);
    const float d = std::max(0.0f, spring_.damper);
    // Wrapping picks the short way round: at 170 degrees with a target of -170 the error is -20,
    // not 340.
    const float error = WrapRadians(hinge->GetJointAngle() - sign * spring_.targetPosition * kDegToRad);
    const float speed = hinge->GetJointSpeed();
    const float denominator = d + dt * k;
    // The denominator is zero when spring and damper both are. For k = 100, d = 10, dt = 0.02 the
    // share is 2 / 12, cut to 0.1; an error of 0.5 rad then gives a speed of -2.5 rad/s.
    const float beta = denominator > 0.0f ? std::min(kMaxServoShare, dt * k / denominator) : 0.0f;
    const float maxTorque = k * std::abs(error) + d * std::abs(speed);
    hinge->SetMotorSpeed(-beta * error / dt);
    hinge->SetMaxMotorTorque(maxTorque);
    hinge->EnableMotor(maxTorque > 0.0f);
    return;
  }
  // Clears what an earlier step set, or the hinge would keep driving after spring and motor are
  // switched off.
  hinge->EnableMotor(false);
}

namespace {
ComponentRegistrar<HingeJoint> gHinge("HingeJoint");
const bool kRegistered = WithJointFields(gHinge)
                             .Property("axis", &HingeJoint::axis, &HingeJoint::SetAxis)
                             .Property("useSpring", &HingeJoint::useSpring, &HingeJoint::SetUseSpring)
                             .Property("spring", &HingeJoint::spring, &HingeJoint::SetSpring)
                             .Property("useMotor", &HingeJoint::useMotor, &HingeJoint::SetUseMotor)
                             .Property("motor", &HingeJoint::motor, &HingeJoint::SetMotor)
                             .Property("useLimits", &HingeJoint::useLimits, &HingeJoint::SetUseLimits)
                             .Property("limits", &HingeJoint::limits, &HingeJoint::SetLimits)
                             .Register();
}  // namespace

}  // namespace bf
