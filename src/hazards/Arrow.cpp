/*
 * Moves an arrow through its transform while it flies and turns its first valid contact into
 * damage, a joint and a push. Awake() records how the collider and body were set up, Shot()
 * switches them to flight, and ReadyToShoot() restores the record before a pooled arrow is used
 * again. Trigger and collision callbacks both end in Hit(), where the flying flag lets one contact
 * per shot count.
 */
#include "hazards/Arrow.h"

#include "game/GroundMarker.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/ObjectPool.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/Rigidbody.h"
#include "ragdoll/StickManPart.h"

namespace bf {

namespace {
using S = Arrow::Settings;
const bool kRegistered = ComponentRegistrar<Arrow>("Arrow")
                             .Field("_speed", &Arrow::settings, &S::_speed)
                             .Field("_damage", &Arrow::settings, &S::_damage)
                             .Field("_Force", &Arrow::settings, &S::_Force)
                             .Method("Shot", &Arrow::Shot)
                             .Method("RecycleArrow", &Arrow::RecycleArrow)
                             .Register();

constexpr float kPushPerSpeed = 100.0f;
constexpr float kMinDistance = 0.00001f;
}  // namespace

void Arrow::Awake() {
  _collider = Ref<Collider>(GetComponent<Collider>());
  _Rigi = Ref<Rigidbody>(GetComponent<Rigidbody>());
  // Must be read before the first Shot(), which enables the collider and makes the body
  // non-kinematic.
  if (Collider* c = _collider.Get()) {
    colliderEnabledAtStart_ = c->enabled();
    colliderTriggerAtStart_ = c->isTrigger();
  }
  if (Rigidbody* body = _Rigi.Get()) kinematicAtStart_ = body->isKinematic();
}

void Arrow::Update() {
  if (!state._isFlying) return;
  // The tip points along local -x.
  transform().SetPosition(transform().position() + transform().TransformDirection(Vec3(-1.0f, 0.0f, 0.0f)) *
                                                       (settings._speed * Time::deltaTime()));
}

void Arrow::Shot() {
  state._isFlying = true;
  if (Collider* c = _collider.Get()) c->SetEnabled(true);
  const Vec3 at = transform().position();
  // Kept as the origin of the push direction that Hit() works out, in the x/y plane only.
  state._ShotPosition = Vec2(at.x, at.y);
  if (Rigidbody* body = _Rigi.Get()) body->SetIsKinematic(false);
}

void Arrow::RecycleArrow() { Pool().Recycle(&gameObject()); }

void Arrow::ReadyToShoot() {
  state = {};
  // Without this a reused arrow would still be fixed to whatever it struck last.
  if (FixedJoint* joint = joint_.Get()) world().Destroy(joint);
  joint_.Reset();
  if (Collider* c = _collider.Get()) {
    c->SetEnabled(colliderEnabledAtStart_);
    c->SetIsTrigger(colliderTriggerAtStart_);
  }
  if (Rigidbody* body = _Rigi.Get()) {
    body->SetIsKinematic(kinematicAtStart_);
    body->SetVelocity(Vec3(0.0f));
    body->SetAngularVelocity(Vec3(0.0f));
  }
}

void Arrow::OnTriggerEnter(Collider& other) { Hit(other); }

void Arrow::OnCollisionEnter(const Collision& collision) {
  Collider* own = _collider.Get();
  // While the arrow's own collider is a trigger, hits are taken from OnTriggerEnter() alone.
  if (own != nullptr && own->isTrigger()) return;
  if (Collider* other = collision.collider) Hit(*other);
}

void Arrow::Hit(Collider& other) {
  // Triggers are flown through, and so is anything on the arrow's own layer.
  if (other.isTrigger() || !state._isFlying || other.gameObject().layer() == gameObject().layer()) return;
  // Cleared before anything else, so that further contacts do nothing and Update() stops moving
  // the arrow.
  state._isFlying = false;
  Rigidbody* body = other.attachedRigidbody();
  if (auto* part = other.gameObject().GetComponent<StickManPart>()) {
    part->_TakeDamage(TruncToInt(settings._speed * settings._damage), {part->transform().position()}, 1.0f);
    StickTo(body);
  } else if (IsGroundObject(other.gameObject()) || body != nullptr) {
    // Ground may have no body, in which case the joint gets a null connected body. Something that
    // is neither ground nor a body ends the flight without a joint.
    StickTo(body);
  }
  if (body == nullptr) return;
  const Vec3 at = transform().position();
  // The push points from where the arrow was shot to where it is now. Shot at (0, 0) and stopped
  // at (3, 4), the distance is 5 and the direction (0.6, 0.8); the default settings scale that by
  // 100 * 1 * 200 to a force of (12000, 16000).
  Vec2 direction = Vec2(at.x, at.y) - state._ShotPosition;
  const float distance = glm::length(direction);
  // An arrow that hits where it was shot has no direction; zero avoids a division by almost
  // nothing and gives no push.
  direction = distance > kMinDistance ? direction / distance : Vec2(0.0f);
  body->AddForce(Vec3(direction, 0.0f) * (kPushPerSpeed * settings._Force * settings._speed), ForceMode::Force);
}

void Arrow::StickTo(Rigidbody* body) {
  // Keeps the arrow to one joint of its own at a time.
  if (FixedJoint* old = joint_.Get()) world().Destroy(old);
  auto* joint = gameObject().AddComponent<FixedJoint>();
  joint->SetConnectedBody(body);
  joint_ = Ref<FixedJoint>(joint);
}

}  // namespace bf
