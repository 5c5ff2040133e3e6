#pragma once
// Base of the joints. A joint ties the Rigidbody on its own object to
// `connectedBody`, or to the world when there is none. It is built at the
// next physics step after it is added or changed, so fields set right after
// AddComponent take effect together.
//
// Breaking: after every step a joint whose reaction force exceeds
// `breakForce` (or whose torque exceeds `breakTorque`) is removed, every
// component of its object gets OnJointBreak(force magnitude), and the joint
// component is destroyed at the end of the frame (a Ref to it reads empty
// from then on; IsBroken() is true at once).
#include <limits>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class b2Joint;

namespace bf {

class PhysicsWorld;
struct PhysicsWorldCallbacks;
class Rigidbody;
struct JointBuild;

class Joint : public Component {
 public:
  Joint();
  ~Joint() override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  Ref<Rigidbody> connectedBody() const { return connectedBody_; }
  void SetConnectedBody(Ref<Rigidbody> body);
  // Where the joint sits, in this body's local space.
  Vec3 anchor() const { return anchor_; }
  void SetAnchor(Vec3 anchor);
  // The same point in the connected body's local space (world space with no
  // connected body); computed from `anchor` when autoConfigure is on.
  Vec3 connectedAnchor() const { return connectedAnchor_; }
  void SetConnectedAnchor(Vec3 anchor);
  bool autoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor_; }
  void SetAutoConfigureConnectedAnchor(bool on);
  float breakForce() const { return breakForce_; }
  void SetBreakForce(float force);
  float breakTorque() const { return breakTorque_; }
  void SetBreakTorque(float torque);
  // Whether the two joined bodies collide with each other.
  bool enableCollision() const { return enableCollision_; }
  void SetEnableCollision(bool on);
  // Accepted for compatibility of content; the solver needs no preprocessing.
  bool enablePreprocessing() const { return enablePreprocessing_; }
  void SetEnablePreprocessing(bool on) { enablePreprocessing_ = on; }

  // The force and torque the joint applied in the last step.
  Vec3 currentForce() const;
  Vec3 currentTorque() const;
  bool IsBroken() const { return broken_; }
  // True while the joint acts in the physics world.
  bool IsInWorld() const { return joint_ != nullptr; }

 protected:
  // Creates the Box2D joint between the resolved bodies.
  virtual b2Joint* CreateJoint(const JointBuild& build) = 0;
  // Called before every step while the joint exists (springs, motors).
  virtual void BeforeStep(float /*dt*/) {}
  b2Joint* joint() const { return joint_; }
  // Asks for the joint to be rebuilt at the next step.
  void MarkDirty();

 private:
  friend class PhysicsWorld;
  friend struct PhysicsWorldCallbacks;
  bool TryBuild();
  // Still to be built: what TryBuild would act on.
  bool WantsBuild() const { return joint_ == nullptr && !broken_ && dirty_; }
  void DestroyJoint();

  PhysicsWorld* physics_ = nullptr;
  b2Joint* joint_ = nullptr;
  Ref<Rigidbody> connectedBody_;
  Vec3 anchor_{0.0f};
  Vec3 connectedAnchor_{0.0f};
  bool autoConfigureConnectedAnchor_ = true;
  float breakForce_ = std::numeric_limits<float>::infinity();
  float breakTorque_ = std::numeric_limits<float>::infinity();
  bool enableCollision_ = false;
  bool enablePreprocessing_ = true;
  bool broken_ = false;
  bool dirty_ = true;
  bool hadConnectedBody_ = false;  // built against a body that is now gone
};

}  // namespace bf
