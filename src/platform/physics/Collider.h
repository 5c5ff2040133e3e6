#pragma once
// Base of the collision shapes. A collider belongs to the nearest Rigidbody on
// its object or above it; without one it is static ground. Its object's layer
// (0..31) picks whom it touches through the project's collision matrix, and a
// layer change takes effect at the next physics step.
//
// Switching the component off (SetEnabled(false)) or deactivating the object
// removes the shape from the world until it is switched on again.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/Bounds.h"

class b2Body;
class b2Fixture;

namespace bf {

class PhysicsWorld;
struct PhysicsWorldCallbacks;
class Rigidbody;
class ShapeBuilder;

class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // A trigger reports overlaps (OnTrigger*) and pushes nothing.
  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  // Surface: friction 0..1 and more, bounciness 0 (dead) to 1 (elastic).
  float friction() const { return friction_; }
  void SetFriction(float friction);
  float bounciness() const { return bounciness_; }
  void SetBounciness(float bounciness);
  // Offset of the shape in the object's local space.
  Vec3 center() const { return center_; }
  void SetCenter(Vec3 center);

  // The body this collider moves with; none for static colliders.
  Rigidbody* attachedRigidbody() const;
  // World-space box around the shape (z from the transform, zero depth).
  Bounds bounds() const;
  // The point of the shape nearest `point` (the point itself when inside).
  Vec3 ClosestPoint(Vec3 point) const;
  // True while the shape is in the physics world.
  bool IsInWorld() const { return !fixtures_.empty(); }

 protected:
  // Adds this collider's shapes; points given to the builder are in the
  // object's local space (scale applied by the builder).
  virtual void BuildShapes(ShapeBuilder& builder) const = 0;
  // Re-creates the shapes after a change of size or form.
  void Rebuild();

 private:
  friend class PhysicsWorld;
  friend struct PhysicsWorldCallbacks;
  friend class Rigidbody;
  void CreateShapes();
  void DestroyShapes();
  Rigidbody* FindBody() const;

  PhysicsWorld* physics_ = nullptr;
  bool isTrigger_ = false;
  float friction_ = 0.6f;
  float bounciness_ = 0.0f;
  Vec3 center_{0.0f};
  std::vector<b2Fixture*> fixtures_;
  Rigidbody* body_ = nullptr;     // the body carrying the shapes, if dynamic or kinematic
  b2Body* staticBody_ = nullptr;  // own static body when there is no Rigidbody
  int layer_ = 0;                 // layer the contacts were filtered with
  Vec3 writtenPosition_{0.0f};    // static pose, to notice moves by game code
  Quat writtenRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace bf
