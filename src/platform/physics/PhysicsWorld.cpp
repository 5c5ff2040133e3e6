/*
 * Runs the Box2D world behind the physics components and keeps it in step with their transforms.
 * Components register themselves in raw pointer lists, which this class does not own, and Box2D
 * objects point back to them through user data. Each step carries changed transforms into Box2D,
 * advances the simulation, writes poses back, and only then calls game code, so handlers see the
 * finished step. Both sides clear their pointers when the other goes away: the destruction
 * listener for Box2D objects, the destructor for components.
 */
#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <exception>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/physics/B2Convert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactRecorder.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"

namespace bf {

namespace {
// Whom a shape touches is the layers' business.
class LayerFilter final : public b2ContactFilter {
 public:
  // Keeps a reference, so later changes to the world's settings apply without replacing the
  // filter.
  explicit LayerFilter(const PhysicsSettings& settings) : settings_(settings) {}
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    auto* ca = reinterpret_cast<Collider*>(a->GetUserData().pointer);
    auto* cb = reinterpret_cast<Collider*>(b->GetUserData().pointer);
    if (ca == nullptr || cb == nullptr) return false;
    return settings_.Collides(ca->gameObject().layer(), cb->gameObject().layer());
  }

 private:
  const PhysicsSettings& settings_;
};

// A root has depth 0, its grandchild depth 2.
int DepthOf(const Transform& t) {
  int depth = 0;
  for (const Transform* p = t.parent(); p != nullptr; p = p->parent()) ++depth;
  return depth;
}
}  // namespace

// Box2D removes a body's fixtures and joints with it; their components must forget them.
struct PhysicsWorldCallbacks final : b2DestructionListener {
  std::unique_ptr<LayerFilter> filter;
  void SayGoodbye(b2Joint* joint) override;
  void SayGoodbye(b2Fixture* fixture) override;
};

// Box2D calls this for joints lost along with a body, not for an explicit DestroyJoint.
void PhysicsWorldCallbacks::SayGoodbye(b2Joint* joint) {
  if (auto* owner = reinterpret_cast<Joint*>(joint->GetUserData().pointer)) owner->joint_ = nullptr;
}

void PhysicsWorldCallbacks::SayGoodbye(b2Fixture* fixture) {
  if (auto* owner = reinterpret_cast<Collider*>(fixture->GetUserData().pointer)) {
    auto& list = owner->fixtures_;
    list.erase(std::remove(list.begin(), list.end(), fixture), list.end());
  }
}

PhysicsWorld::PhysicsWorld(World& world) : PhysicsWorld(world, PhysicsSettings::Load(world.resources())) {}

PhysicsWorld::PhysicsWorld(World& world, PhysicsSettings settings)
    : world_(world),
      settings_(std::move(settings)),
      b2World_(std::make_unique<b2World>(ToB2(settings_.gravity))),
      contacts_(std::make_unique<ContactRecorder>()),
      callbacks_(std::make_unique<PhysicsWorldCallbacks>()) {
  // The filter refers to the settings_ member, not to the constructor's argument, which is gone
  // after construction.
  callbacks_->filter = std::make_unique<LayerFilter>(settings_);
  b2World_->SetContactFilter(callbacks_->filter.get());
  b2World_->SetContactListener(contacts_.get());
  b2World_->SetDestructionListener(callbacks_.get());
  // A default body definition is static and sits at the origin.
  b2BodyDef ground;
  groundBody_ = b2World_->CreateBody(&ground);
}

PhysicsWorld::~PhysicsWorld() {
  // Components that outlive their world must not touch the freed bodies.
  for (Rigidbody* body : bodies_) {
    body->body_ = nullptr;
    body->constraintJoint_ = nullptr;
    body->physics_ = nullptr;
  }
  for (Collider* collider : colliders_) {
    collider->fixtures_.clear();
    collider->staticBody_ = nullptr;
    collider->body_ = nullptr;
    collider->physics_ = nullptr;
  }
  for (Joint* joint : joints_) {
    joint->joint_ = nullptr;
    joint->physics_ = nullptr;
  }
  // Members are destroyed in reverse order, so both listeners go before the Box2D world; detaching
  // them leaves it no pointer to freed objects.
  b2World_->SetContactListener(nullptr);
  b2World_->SetDestructionListener(nullptr);
}

// Loads the project settings the first time a world is asked for its physics; later calls return
// the same system.
PhysicsWorld& PhysicsWorld::Of(World& world) {
  if (auto* existing = world.GetSystem<PhysicsWorld>()) return *existing;
  return *world.AddSystem(std::make_unique<PhysicsWorld>(world));
}

void PhysicsWorld::SetGravity(Vec3 gravity) {
  // Gravity lives in two places: the settings answer gravity(), the solver uses its own copy.
  settings_.gravity = gravity;
  b2World_->SetGravity(ToB2(gravity));
}

float PhysicsWorld::StepSeconds() const { return world_.time().fixedDeltaTime; }

void PhysicsWorld::AddBody(Rigidbody& body) {
  bodies_.push_back(&body);
  bodiesOrderDirty_ = true;
  // The new body's depth has not been worked out, and the tree's version may not have changed, so
  // the next sync is forced to look.
  depthsVersion_ = kDepthsUnknown;
}
void PhysicsWorld::RemoveBody(Rigidbody& body) { bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), &body), bodies_.end()); }
void PhysicsWorld::AddCollider(Collider& collider) { colliders_.push_back(&collider); }
void PhysicsWorld::RemoveCollider(Collider& collider) {
  colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), &collider), colliders_.end());
}
void PhysicsWorld::AddJoint(Joint& joint) {
  // Adding a joint twice has no effect, so it is not built or checked for breaking twice.
  if (std::find(joints_.begin(), joints_.end(), &joint) == joints_.end()) joints_.push_back(&joint);
}
void PhysicsWorld::RemoveJoint(Joint& joint) { joints_.erase(std::remove(joints_.begin(), joints_.end(), &joint), joints_.end()); }

void PhysicsWorld::Flush() {
  if (!jointsToBuild_) return;
  // Cleared before the loop, so that a request made during TryBuild sets it again and is not lost;
  // the last line keeps such a request.
  jointsToBuild_ = false;
  bool waiting = false;
  // An index stays usable if the list grows while a joint is being built, where an iterator would
  // not.
  for (std::size_t i = 0; i < joints_.size(); ++i) {
    Joint& joint = *joints_[i];
    joint.TryBuild();
    // One waiting for its bodies to join the world is tried again next time.
    waiting = waiting || joint.WantsBuild();
  }
  jointsToBuild_ = jointsToBuild_ || waiting;
}

void PhysicsWorld::RefilterAll() {
  for (Collider* collider : colliders_) {
    for (b2Fixture* f : collider->fixtures_) f->Refilter();
  }
}

void PhysicsWorld::SyncFromTransforms() {
  for (Rigidbody* body : bodies_) {
    // Only poses changed since the last write are read back. Copying each one would overwrite the
    // solver's state with values that came from it.
    if (body->body_->IsEnabled() && body->TransformMovedSinceWrite()) body->ReadPoseFromTransform();
  }
  for (Collider* collider : colliders_) {
    // A collider with a static body of its own has no Rigidbody to track it, so its last written
    // pose is compared here.
    if (collider->staticBody_ != nullptr) {
      const Transform& t = collider->transform();
      if (t.position() != collider->writtenPosition_ || t.rotation() != collider->writtenRotation_) {
        collider->writtenPosition_ = t.position();
        collider->writtenRotation_ = t.rotation();
        collider->staticBody_->SetTransform(ToB2(collider->writtenPosition_), AngleAboutZ(collider->writtenRotation_));
      }
    }
    const int layer = collider->gameObject().layer();
    if (layer != collider->layer_) {
      collider->layer_ = layer;
      // Box2D does not know about game object layers, so existing contacts must be told to ask the
      // filter again.
      for (b2Fixture* f : collider->fixtures_) f->Refilter();
    }
  }
}

void PhysicsWorld::ApplyMoves(float dt) {
  for (Rigidbody* body : bodies_) {
    if (!body->hasMoveTarget_ && !body->hasRotateTarget_) continue;
    b2Body& b = *body->body_;
    const b2Vec2 target = body->hasMoveTarget_ ? ToB2(body->moveTarget_) : b.GetPosition();
    const float angle = body->hasRotateTarget_ ? body->rotateTarget_ : b.GetAngle();
    // Going from x = 1 to x = 1.5 in a step of 0.02 s needs a velocity of 25 units per second.
    if (b.GetType() == b2_kinematicBody) {
      // Sweep there within the step, so the move pushes what it meets.
      b.SetLinearVelocity((1.0f / dt) * (target - b.GetPosition()));
      float turn = angle - b.GetAngle();
      // Takes the shorter way round: from 350 to 10 degrees the difference is -340, which becomes
      // +20. The code does this in radians.
      turn = std::remainder(turn, 2.0f * b2_pi);
      b.SetAngularVelocity(turn / dt);
      body->movedThisStep_ = true;
    } else {
      // Other body types jump straight to the target and keep their velocity.
      b.SetTransform(target, angle);
    }
    body->hasMoveTarget_ = false;
    body->hasRotateTarget_ = false;
  }
}

// The sweep velocity was meant for one step only; left in place, a kinematic body would keep
// gliding past its target.
void PhysicsWorld::ClearMoves() {
  for (Rigidbody* body : bodies_) {
    if (!body->movedThisStep_) continue;
    body->movedThisStep_ = false;
    body->body_->SetLinearVelocity(b2Vec2_zero);
    body->body_->SetAngularVelocity(0.0f);
  }
}

// Box2D stores impulses, so they are multiplied by 1/dt to get forces and torques. When both
// limits are exceeded the force is the one reported. The joint is only noted here, because its
// handlers must wait until the poses are written.
void PhysicsWorld::BreakJoints(float dt) {
  const float invDt = dt > 0.0f ? 1.0f / dt : 0.0f;
  for (Joint* joint : joints_) {
    if (joint->joint_ == nullptr) continue;
    const float force = joint->joint_->GetReactionForce(invDt).Length();
    const float torque = std::abs(joint->joint_->GetReactionTorque(invDt));
    const bool byForce = force > joint->breakForce_;
    if (!byForce && torque <= joint->breakTorque_) continue;
    joint->broken_ = true;
    joint->DestroyJoint();
    broken_.push_back({Ref<Joint>(joint), byForce ? force : torque});
  }
}

void PhysicsWorld::SyncToTransforms() {
  bool reorder = bodiesOrderDirty_;
  // Depths change only with the object tree; walking every body's parents each step is wasted.
  if (world_.structureVersion() != depthsVersion_) {
    depthsVersion_ = world_.structureVersion();
    for (Rigidbody* body : bodies_) {
      const int depth = DepthOf(body->transform());
      if (depth != body->depth_) {
        body->depth_ = depth;
        reorder = true;
      }
    }
  }
  if (reorder) {
    // Parents go first because moving a parent also moves its children, which would spoil a child
    // pose already written. The stable sort keeps bodies of equal depth in their previous order,
    // so results repeat.
    std::stable_sort(bodies_.begin(), bodies_.end(),
                     [](const Rigidbody* a, const Rigidbody* b) { return a->depth_ < b->depth_; });
    bodiesOrderDirty_ = false;
  }
  for (Rigidbody* body : bodies_) {
    const b2Body& b = *body->body_;
    // Sleeping, disabled and static bodies were not moved by the solver, so their transforms are
    // left alone.
    if (b.IsEnabled() && b.IsAwake() && b.GetType() != b2_staticBody) body->WritePoseToTransform();
  }
}

PhysicsWorld::Census PhysicsWorld::TakeCensus() const {
  Census census;
  const b2World& solver = *b2World_;
  for (const b2Body* b = solver.GetBodyList(); b != nullptr; b = b->GetNext()) {
    // Also leaves out the ground body, which is static.
    if (b->GetType() == b2_staticBody) continue;
    ++census.bodies;
    if (b->IsAwake()) ++census.awakeBodies;
  }
  for (const b2Contact* c = solver.GetContactList(); c != nullptr; c = c->GetNext()) {
    ++census.contacts;
    if (c->IsTouching()) ++census.touchingContacts;
  }
  census.solverMilliseconds = solver.GetProfile().step;
  return census;
}

void PhysicsWorld::PhysicsStep() {
  const float dt = StepSeconds();
  // ApplyMoves divides by dt, so a stopped clock must end the step here.
  if (dt <= 0.0f) return;
  Flush();
  // Comes before the move targets are applied, since those are measured from the body's current
  // pose.
  SyncFromTransforms();
  for (std::size_t i = 0; i < joints_.size(); ++i) {
    if (joints_[i]->joint_ != nullptr) joints_[i]->BeforeStep(dt);
  }
  ApplyMoves(dt);
  b2World_->Step(dt, settings_.velocityIterations, settings_.positionIterations);
  ClearMoves();
  BreakJoints(dt);
  SyncToTransforms();
  contacts_->CollectStays(*b2World_);
  contacts_->Deliver();
  // Taken into a local list so that handlers cannot disturb the loop by changing the member.
  auto broken = std::move(broken_);
  broken_.clear();
  for (auto& entry : broken) {
    Joint* joint = entry.joint.Get();
    // A contact handler or an earlier break handler may have destroyed this joint already.
    if (joint == nullptr) continue;
    GameObject& owner = joint->gameObject();
    // Handlers may add or remove components, so the receivers are listed first and each is looked
    // up again just before its call.
    std::vector<Ref<Component>> receivers;
    for (const auto& c : owner.components()) receivers.emplace_back(c.get());
    for (auto& ref : receivers) {
      Component* c = ref.Get();
      if (c == nullptr || !c->isActiveAndEnabled()) continue;
      // One failing handler is logged and does not keep the others from being told.
      try {
        c->OnJointBreak(entry.force);
      } catch (const std::exception& e) {
        log::Error("OnJointBreak of a component on '{}' failed: {}", owner.name(), e.what());
      }
    }
    // Destroyed last, so that handlers can still find the joint component; it is looked up again
    // because one of them may have removed it.
    if (Joint* still = entry.joint.Get()) world_.Destroy(still);
  }
}

}  // namespace bf
