/*
 * Keeps a Box2D joint in line with its component's settings and lifetime. A setter that affects
 * the build stores its value and calls MarkDirty, which removes the current joint at once and asks
 * the world for a new one. TryBuild then resolves the bodies and anchors and lets the subclass
 * create the joint. Awake must come before OnEnable, which does nothing until the world is known.
 */
#include "platform/physics/Joint.h"

#include <box2d/box2d.h>

#include "platform/core/Log.h"
#include "platform/physics/B2Convert.h"
#include "platform/physics/JointBuild.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace bf {

Joint::Joint() = default;

Joint::~Joint() { DestroyJoint(); }

void Joint::Awake() { physics_ = &PhysicsWorld::Of(world()); }

void Joint::OnEnable() {
  // A broken joint stays out of the world even when switched on again.
  if (physics_ == nullptr || broken_) return;
  dirty_ = true;
  physics_->AddJoint(*this);
  physics_->JointWantsBuild();
}

void Joint::OnDisable() {
  DestroyJoint();
  if (physics_ != nullptr) physics_->RemoveJoint(*this);
}

void Joint::OnDestroy() { OnDisable(); }

void Joint::MarkDirty() {
  DestroyJoint();
  dirty_ = !broken_;
  if (dirty_ && physics_ != nullptr) physics_->JointWantsBuild();
}

// Clearing joint_ makes repeated calls harmless: OnDisable, OnDestroy and the destructor may all
// come through here.
void Joint::DestroyJoint() {
  if (joint_ == nullptr || physics_ == nullptr) return;
  physics_->b2().DestroyJoint(joint_);
  joint_ = nullptr;
}

// Returns whether the joint exists afterwards. Failures that clear dirty_ give up until a setter
// or OnEnable marks it again; those that leave it set can be tried again later.
bool Joint::TryBuild() {
  if (joint_ != nullptr || broken_ || !dirty_ || !isActiveAndEnabled()) return joint_ != nullptr;
  Rigidbody* own = GetComponent<Rigidbody>();
  if (own == nullptr) {
    log::Warn("Joint on '{}' has no Rigidbody on its object; it does nothing", gameObject().name());
    dirty_ = false;
    return false;
  }
  Rigidbody* other = connectedBody_.Get();
  // Tells a partner that vanished after a build from one that was never set, which means the
  // world.
  if (hadConnectedBody_ && other == nullptr) {
    // Its partner is gone: the joint holds nothing rather than pin to the world.
    dirty_ = false;
    return false;
  }
  if (other == own) {
    log::Warn("Joint on '{}' is connected to its own body; it does nothing", gameObject().name());
    dirty_ = false;
    return false;
  }
  // Bodies not yet in the world (inactive objects) are waited for.
  if (own->body_ == nullptr || !own->body_->IsEnabled()) return false;
  if (other != nullptr && (other->body_ == nullptr || !other->body_->IsEnabled())) return false;

  const Vec3 anchorWorld = transform().TransformPoint(anchor_);
  Vec3 connectedWorld;
  if (autoConfigureConnectedAnchor_) {
    connectedWorld = anchorWorld;
    // Overwrites the stored anchor, so switching autoConfigure off later keeps the last computed
    // point.
    connectedAnchor_ = other ? other->transform().InverseTransformPoint(anchorWorld) : anchorWorld;
  } else {
    connectedWorld = other ? other->transform().TransformPoint(connectedAnchor_) : connectedAnchor_;
  }
  JointBuild build;
  build.world = &physics_->b2();
  build.bodyA = other ? other->body_ : physics_->GroundBody();
  build.bodyB = own->body_;
  build.localAnchorA = build.bodyA->GetLocalPoint(ToB2(connectedWorld));
  build.localAnchorB = build.bodyB->GetLocalPoint(ToB2(anchorWorld));
  // Makes the present relative pose the joint's zero angle.
  build.referenceAngle = build.bodyB->GetAngle() - build.bodyA->GetAngle();
  build.collideConnected = enableCollision_;
  joint_ = CreateJoint(build);
  if (joint_ == nullptr) return false;
  // Leads from the Box2D joint back to this component.
  joint_->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
  hadConnectedBody_ = other != nullptr;
  dirty_ = false;
  return true;
}

void Joint::SetConnectedBody(Ref<Rigidbody> body) {
  connectedBody_ = body;
  // Without this reset, setting an empty body on purpose would look like a lost partner and never
  // build.
  hadConnectedBody_ = false;
  MarkDirty();
}

void Joint::SetAnchor(Vec3 anchor) {
  anchor_ = anchor;
  MarkDirty();
}

void Joint::SetConnectedAnchor(Vec3 anchor) {
  connectedAnchor_ = anchor;
  MarkDirty();
}

void Joint::SetAutoConfigureConnectedAnchor(bool on) {
  autoConfigureConnectedAnchor_ = on;
  MarkDirty();
}

// Break limits are not part of the Box2D joint, so no rebuild is needed.
void Joint::SetBreakForce(float force) { breakForce_ = force; }

void Joint::SetBreakTorque(float torque) { breakTorque_ = torque; }

void Joint::SetEnableCollision(bool on) {
  enableCollision_ = on;
  MarkDirty();
}

Vec3 Joint::currentForce() const {
  if (joint_ == nullptr || physics_ == nullptr) return Vec3(0.0f);
  // Box2D takes the inverse step time to turn an impulse into a force: an impulse of 2 over a 0.02
  // s step reads 100.
  return ToVec3(joint_->GetReactionForce(1.0f / physics_->StepSeconds()));
}

Vec3 Joint::currentTorque() const {
  if (joint_ == nullptr || physics_ == nullptr) return Vec3(0.0f);
  return Vec3(0.0f, 0.0f, joint_->GetReactionTorque(1.0f / physics_->StepSeconds()));
}

}  // namespace bf
