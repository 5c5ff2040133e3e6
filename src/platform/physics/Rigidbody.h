#pragma once
// A rigid body in the x-y plane. The API speaks 3D vectors; x and y drive the
// physics, z is left to the transform (drawing depth), and every rotation is
// about z. Angles at this API are in radians per second for angular velocity
// and quaternions for poses.
//
// Values set before the body exists (in a template, or before the object is
// awake) are kept and applied when it is created.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class b2Body;
class b2Joint;

namespace bf {

class PhysicsWorld;
class Collider;
class Joint;

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Flags for Rigidbody::constraints. Only x, y and rotation about z mean
// anything in the plane: 48 (rotation about x and y frozen) leaves the body free.
struct RigidbodyConstraints {
  static constexpr int None = 0;
  static constexpr int FreezePositionX = 2;
  static constexpr int FreezePositionY = 4;
  static constexpr int FreezePositionZ = 8;
  static constexpr int FreezeRotationX = 16;
  static constexpr int FreezeRotationY = 32;
  static constexpr int FreezeRotationZ = 64;
  static constexpr int FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ;
  static constexpr int FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ;
  static constexpr int FreezeAll = FreezePosition | FreezeRotation;
};

class Rigidbody final : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // A kinematic body ignores forces and gravity and moves only when told;
  // switching back to dynamic keeps its pose and starts it from rest.
  bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool kinematic);
  float mass() const { return mass_; }
  void SetMass(float mass);
  // Centre of mass in the body's local space; set explicitly it stays put
  // when colliders change, otherwise it follows the colliders.
  Vec3 centerOfMass() const;
  void SetCenterOfMass(Vec3 localCenter);
  void ResetCenterOfMass();
  // The centre of mass as template data carries it: NaN while it follows the colliders.
  Vec3 authoredCenterOfMass() const;
  void SetAuthoredCenterOfMass(Vec3 localCenter);
  Vec3 worldCenterOfMass() const;
  // Rotational inertia about the centre of mass (mass x length^2).
  float inertia() const;

  Vec3 velocity() const;
  void SetVelocity(Vec3 velocity);
  // z is the spin in radians per second (positive: counter-clockwise).
  Vec3 angularVelocity() const;
  void SetAngularVelocity(Vec3 angularVelocity);
  int constraints() const { return constraints_; }
  void SetConstraints(int flags);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool use);
  float drag() const { return drag_; }
  void SetDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  // Continuous collision against other moving bodies (arrows, launched parts).
  bool continuous() const { return continuous_; }
  void SetContinuous(bool continuous);

  // The body's pose; setting it teleports the body (and its transform).
  Vec3 position() const;
  void SetPosition(Vec3 position);
  Quat rotation() const;
  void SetRotation(Quat rotation);
  // Moves reached during the next physics step: a kinematic body sweeps there
  // (pushing what it meets), a dynamic one is placed there.
  void MovePosition(Vec3 position);
  void MoveRotation(Quat rotation);

  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
  // Only the z component turns a body in the plane.
  void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  // A push away from `explosionPosition` (lowered by `upwardsModifier` to lift
  // more), scaled down linearly from full force at the centre to nothing at
  // `explosionRadius`, measured to the nearest point of the body's colliders.
  // A body wholly outside the radius gets nothing.
  void AddExplosionForce(float explosionForce, Vec3 explosionPosition, float explosionRadius,
                         float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

  Vec3 GetPointVelocity(Vec3 worldPoint) const;
  Vec3 GetRelativePointVelocity(Vec3 localPoint) const;
  void WakeUp();
  void Sleep();
  bool IsSleeping() const;

  // The colliders whose shapes this body carries (on its object and children).
  std::vector<Collider*> AttachedColliders() const;

 private:
  friend class PhysicsWorld;
  friend class Collider;
  friend class Joint;
  void CreateBody();
  void DestroyBody();
  void ApplyType();
  void ApplyMass();
  void ApplyConstraints();
  void ClearConstraintJoint();
  void ReadPoseFromTransform();
  void WritePoseToTransform();
  bool TransformMovedSinceWrite() const;
  bool BodyUsable() const;

  PhysicsWorld* physics_ = nullptr;
  b2Body* body_ = nullptr;
  b2Joint* constraintJoint_ = nullptr;  // holds frozen position axes
  bool isKinematic_ = false;
  float mass_ = 1.0f;
  bool centerOfMassSet_ = false;
  Vec3 centerOfMass_{0.0f};
  Vec3 pendingVelocity_{0.0f};
  Vec3 pendingAngularVelocity_{0.0f};
  int constraints_ = RigidbodyConstraints::None;
  bool useGravity_ = true;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool continuous_ = false;
  bool dying_ = false;

  // Kinematic moves waiting for the next step.
  bool hasMoveTarget_ = false;
  Vec2 moveTarget_{0.0f};
  bool hasRotateTarget_ = false;
  float rotateTarget_ = 0.0f;  // radians about z
  bool movedThisStep_ = false;

  // The transform pose written after the last step, to notice moves by game code.
  Vec3 writtenPosition_{0.0f};
  Quat writtenRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  // Rotation about x and y the transform had when the body was made; kept
  // under the body's z rotation (mirrored sprites).
  Quat tilt_{1.0f, 0.0f, 0.0f, 0.0f};
  int depth_ = 0;  // hierarchy depth, so parents are written before children
};

}  // namespace bf
