#pragma once
// The physics engine of one game world. It is created on first use (the first
// body, collider, joint or query) and steps once per physics step of the
// world's loop, after the components' FixedUpdate:
//   1. builds pending joints, notices layer changes and transforms moved by
//      game code, runs hinge springs and motors;
//   2. steps the simulation by the fixed step with the settings' iteration counts;
//   3. breaks overloaded joints, writes body poses to transforms (parents
//      before children);
//   4. delivers contact, trigger and joint-break notifications.
//
// Speed limits of the solver: a body moves at most 2 units per step (120 units
// per second at 60 steps per second) and turns at most a quarter turn per step
// (about 94 radians per second). Faster bodies are slowed to those limits, so
// world units and content are sized to stay below them.
//
// Same scene, same inputs, same step sequence: the same results, bit for bit.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsSettings.h"

class b2World;
class b2Body;

namespace bf {

class Collider;
class Joint;
class Rigidbody;
class ContactRecorder;
struct PhysicsWorldCallbacks;

class PhysicsWorld final : public WorldSystem {
 public:
  explicit PhysicsWorld(World& world);
  PhysicsWorld(World& world, PhysicsSettings settings);
  ~PhysicsWorld() override;

  // The world's physics, created (with the project settings) if needed.
  static PhysicsWorld& Of(World& world);

  void PhysicsStep() override;

  PhysicsSettings& settings() { return settings_; }
  const PhysicsSettings& settings() const { return settings_; }
  void SetGravity(Vec3 gravity);
  Vec3 gravity() const { return settings_.gravity; }
  // Length of one step in seconds (the world's fixed step).
  float StepSeconds() const;
  // Builds pending shapes and joints now (queries call it before they look).
  void Flush();
  // Re-filters every contact after a change of the collision matrix.
  void RefilterAll();

  // What the solver worked on in the last step and how long it took: what
  // benchmarks weigh game logic against.
  struct Census {
    int bodies = 0;  // moving ones (dynamic or kinematic)
    int awakeBodies = 0;
    int contacts = 0;  // pairs whose bounding boxes overlap
    int touchingContacts = 0;
    float solverMilliseconds = 0.0f;
  };
  Census TakeCensus() const;

  // Box2D side, for the physics components only.
  b2World& b2() { return *b2World_; }
  b2Body* GroundBody() const { return groundBody_; }

 private:
  friend class Rigidbody;
  friend class Collider;
  friend class Joint;
  void AddBody(Rigidbody& body);
  void RemoveBody(Rigidbody& body);
  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  void AddJoint(Joint& joint);
  void RemoveJoint(Joint& joint);
  // A joint asks to be built (enabled, or changed since it was built).
  void JointWantsBuild() { jointsToBuild_ = true; }
  void SyncFromTransforms();
  void ApplyMoves(float dt);
  void BreakJoints(float dt);
  void SyncToTransforms();
  void ClearMoves();

  World& world_;
  PhysicsSettings settings_;
  std::unique_ptr<b2World> b2World_;
  std::unique_ptr<ContactRecorder> contacts_;
  std::unique_ptr<PhysicsWorldCallbacks> callbacks_;
  b2Body* groundBody_ = nullptr;
  std::vector<Rigidbody*> bodies_;
  bool bodiesOrderDirty_ = false;
  // The object tree's version when body depths were last worked out.
  static constexpr std::uint64_t kDepthsUnknown = ~std::uint64_t{0};
  std::uint64_t depthsVersion_ = kDepthsUnknown;
  std::vector<Collider*> colliders_;
  std::vector<Joint*> joints_;
  // Some joint may still be unbuilt: every query flushes, so a flush with
  // nothing to build must not walk every joint.
  bool jointsToBuild_ = false;
  struct BrokenJoint {
    Ref<Joint> joint;
    float force;
  };
  std::vector<BrokenJoint> broken_;
};

}  // namespace bf
