#pragma once
// A hinge about z. Its angle is that of this body relative to the connected
// one, zero where the joint was made, in degrees; `axis` pointing along -z
// turns every angle, speed and target the other way.
//
// The spring pulls the angle toward `spring.targetPosition`. It is run as a
// servo on the hinge motor, which stays stable at stiffnesses where plain
// torques blow up: each step the motor speed is -beta * error / dt with
// beta = min(0.1, dt*k / (d + dt*k)), and the motor torque is capped at
// k * |error| + d * |angular speed|, so a static load meets the same
// resistance a spring of stiffness k would give. A motor, when on, takes
// precedence over the spring.
#include "platform/physics/Joint.h"
#include "platform/physics/JointTypes.h"

class b2RevoluteJoint;

namespace bf {

class HingeJoint final : public Joint {
 public:
  Vec3 axis() const { return axis_; }
  void SetAxis(Vec3 axis);

  bool useSpring() const { return useSpring_; }
  void SetUseSpring(bool on);
  JointSpring spring() const { return spring_; }
  void SetSpring(JointSpring spring);
  bool useMotor() const { return useMotor_; }
  void SetUseMotor(bool on);
  JointMotor motor() const { return motor_; }
  void SetMotor(JointMotor motor);
  bool useLimits() const { return useLimits_; }
  void SetUseLimits(bool on);
  JointLimits limits() const { return limits_; }
  void SetLimits(JointLimits limits);

  // Current angle in degrees and angular speed in degrees per second.
  float angle() const;
  float velocity() const;

 protected:
  b2Joint* CreateJoint(const JointBuild& build) override;
  void BeforeStep(float dt) override;

 private:
  float Sign() const { return axis_.z < 0.0f ? -1.0f : 1.0f; }
  void ApplyLimits();
  void ApplyLimitsTo(b2RevoluteJoint& hinge) const;

  Vec3 axis_{0.0f, 0.0f, 1.0f};
  bool useSpring_ = false;
  JointSpring spring_;
  bool useMotor_ = false;
  JointMotor motor_;
  bool useLimits_ = false;
  JointLimits limits_;
};

}  // namespace bf
