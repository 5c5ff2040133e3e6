/*
 * Couples a component's transform to one Box2D body, which starts disabled in Awake and is
 * switched on and off with the component. Settings live in fields as well as on the body, so
 * setters work before a body exists and CreateBody can apply them later. The pose crosses in both
 * directions: ReadPoseFromTransform pushes it into the body, WritePoseToTransform brings it back,
 * and the written pose is remembered to tell outside moves apart. Box2D knows only an angle about
 * z, so the remaining rotation is kept in tilt_ and multiplied back in. Changes to kinematic state
 * or constraints go through ApplyConstraints, which settles body type, mass and the holding joint
 * together.
 */
#include "platform/physics/Rigidbody.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/physics/B2Convert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace bf {

namespace {
constexpr float kMinMass = 1e-4f;

bool FullyFrozen(int flags) {
  constexpr int all = RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezePositionY |
                      RigidbodyConstraints::FreezeRotationZ;
  // The three planar flags must all be set: 2 | 4 | 64 = 70. FreezeAll (126) passes, while
  // FreezePosition (14) fails because the body may still turn.
  return (flags & all) == all;
}

}  // namespace

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() { DestroyBody(); }

// False from the moment DestroyBody starts, even though body_ is still set while the teardown
// runs.
bool Rigidbody::BodyUsable() const { return body_ != nullptr && !dying_; }

void Rigidbody::Awake() {
  physics_ = &PhysicsWorld::Of(world());
  CreateBody();
}

void Rigidbody::CreateBody() {
  // Keeps a second call from replacing a live body, and does nothing until Awake has found the
  // physics world.
  if (body_ != nullptr || physics_ == nullptr) return;
  const Vec3 p = transform().position();
  const Quat q = transform().rotation();
  const float angle = AngleAboutZ(q);
  // Removing the z turn leaves the rotation about the other axes, so QuatAboutZ(angle) * tilt_
  // gives q back.
  tilt_ = QuatAboutZ(-angle) * q;
  b2BodyDef def;
  // A body with no freedom left is made kinematic, so the solver treats it as immovable and needs
  // no joint to hold it. ApplyType must use the same condition.
  def.type = (isKinematic_ || FullyFrozen(constraints_)) ? b2_kinematicBody : b2_dynamicBody;
  def.position = ToB2(p);
  def.angle = angle;
  def.linearVelocity = ToB2(pendingVelocity_);
  def.angularVelocity = pendingAngularVelocity_.z;
  def.linearDamping = drag_;
  def.angularDamping = angularDrag_;
  def.gravityScale = useGravity_ ? 1.0f : 0.0f;
  def.fixedRotation = (constraints_ & RigidbodyConstraints::FreezeRotationZ) != 0;
  def.bullet = continuous_;
  def.enabled = false;  // switched on by OnEnable
  // Lets code that meets the Box2D body find its Rigidbody; the pointer stays valid because
  // DestroyBody runs from the destructor at the latest.
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  body_ = physics_->b2().CreateBody(&def);
  writtenPosition_ = p;
  writtenRotation_ = q;
  physics_->AddBody(*this);
  ApplyMass();
  // Colliders already in the world below this object now move with this body.
  for (Collider* c : gameObject().GetComponentsInChildren<Collider>()) {
    // Skips colliders that belong to another body further down the hierarchy and those already
    // attached here. The rest drop their old shapes first, since a Box2D fixture cannot be moved
    // from one body to another.
    if (c->IsInWorld() && c->FindBody() == this && c->body_ != this) {
      c->DestroyShapes();
      c->CreateShapes();
    }
  }
}

void Rigidbody::OnEnable() {
  if (body_ == nullptr) return;
  // The transform may have moved while the body was disabled, so its pose is taken over before the
  // body can collide.
  ReadPoseFromTransform();
  body_->SetEnabled(true);
  // Has to follow SetEnabled, because the joint for frozen axes is created only on an enabled
  // body.
  ApplyConstraints();
}

void Rigidbody::OnDisable() {
  if (body_ == nullptr) return;
  ClearConstraintJoint();
  body_->SetEnabled(false);
}

void Rigidbody::OnDestroy() { DestroyBody(); }

// Runs from both OnDestroy and the destructor; the null check makes the second call harmless.
void Rigidbody::DestroyBody() {
  if (body_ == nullptr || physics_ == nullptr) return;
  dying_ = true;
  // Must be collected first: the list is read from the body's fixtures, which are freed along with
  // the body.
  const std::vector<Collider*> colliders = AttachedColliders();
  // Box2D destroys a body's joints with it, which would leave constraintJoint_ dangling if it were
  // not cleared beforehand.
  ClearConstraintJoint();
  physics_->RemoveBody(*this);
  physics_->b2().DestroyBody(body_);
  body_ = nullptr;
  // Colliders that stay behind become static, as if never attached.
  for (Collider* c : colliders) {
    c->body_ = nullptr;
    // These fixtures were already freed with the body, so the pointers are only forgotten, not
    // destroyed again.
    c->fixtures_.clear();
    physics_->RemoveCollider(*c);
    bool leaving = false;
    // Looks at the collider's object and its ancestors, since a destroy request on a parent takes
    // the children along. New static shapes for such a collider would be wasted.
    for (const Transform* t = &c->transform(); t != nullptr; t = t->parent()) {
      leaving = leaving || t->gameObject().IsDestroyRequested();
    }
    if (!leaving && c->isActiveAndEnabled()) c->CreateShapes();
  }
}

std::vector<Collider*> Rigidbody::AttachedColliders() const {
  std::vector<Collider*> out;
  if (body_ == nullptr) return out;
  for (b2Fixture* f = body_->GetFixtureList(); f != nullptr; f = f->GetNext()) {
    auto* c = reinterpret_cast<Collider*>(f->GetUserData().pointer);
    // A collider may own several fixtures, such as the pieces of a split polygon, but is reported
    // once.
    if (c != nullptr && std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
  }
  // Box2D lists fixtures newest first; report them in the order they were added.
  std::reverse(out.begin(), out.end());
  return out;
}

void Rigidbody::ApplyType() {
  if (body_ == nullptr) return;
  const b2BodyType type = (isKinematic_ || FullyFrozen(constraints_)) ? b2_kinematicBody : b2_dynamicBody;
  // An unchanged type returns early, which leaves velocity, mass and sleep state alone.
  if (body_->GetType() == type) return;
  body_->SetType(type);
  if (type == b2_kinematicBody) {
    // A kinematic body keeps coasting at its velocity in Box2D, so it is stopped here and moves
    // only when told.
    body_->SetLinearVelocity(b2Vec2_zero);
    body_->SetAngularVelocity(0.0f);
  } else {
    // SetType recomputes mass from the shapes' densities, so the configured mass has to be put
    // back.
    ApplyMass();
  }
  body_->SetAwake(true);
}

void Rigidbody::ApplyMass() {
  if (body_ == nullptr || body_->GetType() != b2_dynamicBody) return;
  // Recomputes mass, centre and inertia from the fixtures. Without it the values read next would
  // be those set by an earlier call here, not those of the shapes.
  body_->ResetMassData();
  b2MassData shapes;
  body_->GetMassData(&shapes);
  const float m = std::max(mass_, kMinMass);
  b2MassData md;
  md.mass = m;
  // An explicit centre is in the object's local space, while Box2D wants the body's, which lacks
  // the tilt. Turned half way about y, (1, 0, 0) becomes (-1, 0).
  md.center = centerOfMassSet_ ? ToB2(tilt_ * centerOfMass_) : shapes.center;
  // Inertia keeps the shapes' distribution, scaled to the body's mass.
  float inertia = 0.125f * m;
  if (shapes.mass > 0.0f) {
    // Box2D reports inertia about the body's origin; subtracting mass times squared centre
    // distance gives it about the centre. When the shapes have no usable mass or inertia, the
    // value stays at 0.125 * m.
    const float aboutCenter = shapes.I - shapes.mass * b2Dot(shapes.center, shapes.center);
    if (aboutCenter > 0.0f) inertia = aboutCenter * (m / shapes.mass);
  }
  // SetMassData expects inertia about the origin, so the offset is added again. Shapes of mass 1
  // centred at (1, 0) with I = 1.5 have 0.5 about the centre; for m = 4 that scales to 2, and md.I
  // becomes 2 + 4 * 1 = 6.
  md.I = inertia + m * b2Dot(md.center, md.center);
  body_->SetMassData(&md);
}

void Rigidbody::ClearConstraintJoint() {
  if (constraintJoint_ == nullptr || physics_ == nullptr) return;
  physics_->b2().DestroyJoint(constraintJoint_);
  constraintJoint_ = nullptr;
}

void Rigidbody::ApplyConstraints() {
  if (body_ == nullptr) return;
  // The old joint goes first, because the new flags, type or position may need a different one or
  // none.
  ClearConstraintJoint();
  body_->SetFixedRotation((constraints_ & RigidbodyConstraints::FreezeRotationZ) != 0);
  ApplyType();
  if (!body_->IsEnabled() || body_->GetType() != b2_dynamicBody) return;
  const bool fx = (constraints_ & RigidbodyConstraints::FreezePositionX) != 0;
  const bool fy = (constraints_ & RigidbodyConstraints::FreezePositionY) != 0;
  if (!fx && !fy) return;
  b2Body* ground = physics_->GroundBody();
  // Anchoring at the centre of mass, where the body is now, freezes it at its present place rather
  // than at an earlier one.
  const b2Vec2 at = body_->GetWorldCenter();
  if (fx && fy) {
    b2RevoluteJointDef def;
    // Pins the point but still allows turning. With rotation frozen as well, the body would be
    // kinematic and never get here.
    def.Initialize(ground, body_, at);
    constraintJoint_ = physics_->b2().CreateJoint(&def);
  } else {
    // Free along one axis only.
    b2WheelJointDef def;
    // The axis given is the free one, so freezing x passes (0, 1). A wheel joint also leaves
    // rotation free, and its spring has no stiffness by default, so nothing pulls the body back
    // along the axis.
    def.Initialize(ground, body_, at, fx ? b2Vec2(0.0f, 1.0f) : b2Vec2(1.0f, 0.0f));
    constraintJoint_ = physics_->b2().CreateJoint(&def);
  }
}

void Rigidbody::ReadPoseFromTransform() {
  if (body_ == nullptr) return;
  const Vec3 p = transform().position();
  const Quat q = transform().rotation();
  const float angle = AngleAboutZ(q);
  tilt_ = QuatAboutZ(-angle) * q;
  body_->SetTransform(ToB2(p), angle);
  writtenPosition_ = p;
  writtenRotation_ = q;
  // The joint is anchored to the ground at the old place and would drag a teleported body back, so
  // it is made anew here.
  if (constraintJoint_ != nullptr) ApplyConstraints();
}

void Rigidbody::WritePoseToTransform() {
  // Needs a live body; there is no null check. Depth z comes from the transform, as the body has
  // none.
  const b2Vec2 p = body_->GetPosition();
  Transform& t = transform();
  t.SetPositionAndRotation(Vec3(p.x, p.y, t.position().z), QuatAboutZ(body_->GetAngle()) * tilt_);
  // What the transform reads back, so rounding never looks like a move.
  writtenPosition_ = t.position();
  writtenRotation_ = t.rotation();
}

bool Rigidbody::TransformMovedSinceWrite() const {
  const Transform& t = transform();
  // Exact comparison works because the stored values were read back from the transform itself.
  return t.position() != writtenPosition_ || t.rotation() != writtenRotation_;
}

// --- Properties --------------------------------------------------------------

void Rigidbody::SetIsKinematic(bool kinematic) {
  isKinematic_ = kinematic;
  // Goes through ApplyConstraints rather than ApplyType, so the axis joint is dropped for a
  // kinematic body and restored for a dynamic one.
  ApplyConstraints();
}

void Rigidbody::SetMass(float mass) {
  // Written as a negation so that NaN is refused along with zero and negative values.
  if (!(mass > 0.0f)) {
    log::Warn("Rigidbody on '{}': mass {} must be positive; kept {}", gameObject().name(), mass, mass_);
    return;
  }
  mass_ = mass;
  ApplyMass();
}

Vec3 Rigidbody::centerOfMass() const {
  if (centerOfMassSet_ || body_ == nullptr) return centerOfMass_;
  const b2Vec2 c = body_->GetLocalCenter();
  // Undoes the tilt that ApplyMass puts on an explicit centre, so both cases answer in the
  // object's local space.
  return glm::inverse(tilt_) * Vec3(c.x, c.y, 0.0f);
}

void Rigidbody::SetCenterOfMass(Vec3 localCenter) {
  centerOfMass_ = localCenter;
  centerOfMassSet_ = true;
  ApplyMass();
}

Vec3 Rigidbody::authoredCenterOfMass() const {
  // NaN stands for "not set", which keeps a body that follows its colliders distinct from one
  // whose centre was set to zero. SetAuthoredCenterOfMass turns it back into that state and tests
  // x alone.
  return centerOfMassSet_ ? centerOfMass_ : Vec3(std::numeric_limits<float>::quiet_NaN());
}

void Rigidbody::SetAuthoredCenterOfMass(Vec3 localCenter) {
  if (std::isnan(localCenter.x)) {
    if (centerOfMassSet_) ResetCenterOfMass();
  } else {
    SetCenterOfMass(localCenter);
  }
}

void Rigidbody::ResetCenterOfMass() {
  centerOfMassSet_ = false;
  centerOfMass_ = Vec3(0.0f);
  ApplyMass();
}

Vec3 Rigidbody::worldCenterOfMass() const {
  if (body_ == nullptr) return transform().TransformPoint(centerOfMass_);
  return ToVec3(body_->GetWorldCenter(), transform().position().z);
}

float Rigidbody::inertia() const {
  if (body_ == nullptr || body_->GetType() != b2_dynamicBody) return 0.0f;
  b2MassData md;
  body_->GetMassData(&md);
  // The reverse of the last step in ApplyMass: with md.I = 6, mass 4 and the centre one unit out,
  // 6 - 4 * 1 = 2.
  return md.I - md.mass * b2Dot(md.center, md.center);
}

Vec3 Rigidbody::velocity() const { return body_ ? ToVec3(body_->GetLinearVelocity()) : pendingVelocity_; }

void Rigidbody::SetVelocity(Vec3 velocity) {
  // Remembered even when a body exists, but read only while there is none or when one is created.
  pendingVelocity_ = velocity;
  if (body_ == nullptr) return;
  body_->SetLinearVelocity(ToB2(velocity));
  // Zero does not wake a sleeping body, so stopping a body at rest costs no simulation.
  if (velocity.x != 0.0f || velocity.y != 0.0f) body_->SetAwake(true);
}

Vec3 Rigidbody::angularVelocity() const {
  return body_ ? Vec3(0.0f, 0.0f, body_->GetAngularVelocity()) : pendingAngularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vec3 angularVelocity) {
  pendingAngularVelocity_ = angularVelocity;
  if (body_ == nullptr) return;
  body_->SetAngularVelocity(angularVelocity.z);
  if (angularVelocity.z != 0.0f) body_->SetAwake(true);
}

void Rigidbody::SetConstraints(int flags) {
  constraints_ = flags;
  ApplyConstraints();
}

void Rigidbody::SetUseGravity(bool use) {
  useGravity_ = use;
  if (body_) body_->SetGravityScale(use ? 1.0f : 0.0f);
}

void Rigidbody::SetDrag(float drag) {
  // Negative damping would speed the body up, so it is clamped to zero.
  drag_ = std::max(0.0f, drag);
  if (body_) body_->SetLinearDamping(drag_);
}

void Rigidbody::SetAngularDrag(float drag) {
  angularDrag_ = std::max(0.0f, drag);
  if (body_) body_->SetAngularDamping(angularDrag_);
}

void Rigidbody::SetContinuous(bool continuous) {
  continuous_ = continuous;
  if (body_) body_->SetBullet(continuous);
}

Vec3 Rigidbody::position() const {
  if (body_ == nullptr) return transform().position();
  return ToVec3(body_->GetPosition(), transform().position().z);
}

void Rigidbody::SetPosition(Vec3 position) {
  transform().SetPosition(Vec3(position.x, position.y, transform().position().z));
  ReadPoseFromTransform();
}

Quat Rigidbody::rotation() const {
  if (body_ == nullptr) return transform().rotation();
  return QuatAboutZ(body_->GetAngle()) * tilt_;
}

void Rigidbody::SetRotation(Quat rotation) {
  // Takes only the z angle of the request and keeps the present tilt, so a mirrored object stays
  // mirrored.
  transform().SetRotation(QuatAboutZ(AngleAboutZ(rotation)) * tilt_);
  ReadPoseFromTransform();
}

void Rigidbody::MovePosition(Vec3 position) {
  // Only records the target; a later call before it is consumed replaces it.
  hasMoveTarget_ = true;
  moveTarget_ = Vec2(position.x, position.y);
}

void Rigidbody::MoveRotation(Quat rotation) {
  hasRotateTarget_ = true;
  rotateTarget_ = AngleAboutZ(rotation);
}

// --- Forces ------------------------------------------------------------------

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
  // Without a dynamic body the push is dropped, not saved for later as velocities are.
  if (body_ == nullptr || body_->GetType() != b2_dynamicBody) return;
  const b2Vec2 f = ToB2(force);
  switch (mode) {
    case ForceMode::Force: body_->ApplyForceToCenter(f, true); break;
    // Multiplying by mass cancels the solver's division, so the result is the same for any mass.
    // For VelocityChange of 3 on mass 4, the impulse is 12 and the speed changes by 3. Forces act
    // over the coming step, impulses at once.
    case ForceMode::Acceleration: body_->ApplyForceToCenter(body_->GetMass() * f, true); break;
    case ForceMode::Impulse: body_->ApplyLinearImpulseToCenter(f, true); break;
    case ForceMode::VelocityChange: body_->ApplyLinearImpulseToCenter(body_->GetMass() * f, true); break;
  }
}

void Rigidbody::AddRelativeForce(Vec3 force, ForceMode mode) { AddForce(rotation() * force, mode); }

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
  if (body_ == nullptr || body_->GetType() != b2_dynamicBody) return;
  const b2Vec2 f = ToB2(force);
  const b2Vec2 at = ToB2(worldPoint);
  switch (mode) {
    // A push whose line misses the centre of mass also spins the body.
    case ForceMode::Force: body_->ApplyForce(f, at, true); break;
    case ForceMode::Acceleration: body_->ApplyForce(body_->GetMass() * f, at, true); break;
    case ForceMode::Impulse: body_->ApplyLinearImpulse(f, at, true); break;
    case ForceMode::VelocityChange: body_->ApplyLinearImpulse(body_->GetMass() * f, at, true); break;
  }
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
  if (body_ == nullptr || body_->GetType() != b2_dynamicBody) return;
  const float t = torque.z;
  switch (mode) {
    case ForceMode::Force: body_->ApplyTorque(t, true); break;
    // Inertia plays the part that mass plays in AddForce, so the angular change does not depend on
    // the body's shape.
    case ForceMode::Acceleration: body_->ApplyTorque(inertia() * t, true); break;
    case ForceMode::Impulse: body_->ApplyAngularImpulse(t, true); break;
    case ForceMode::VelocityChange: body_->ApplyAngularImpulse(inertia() * t, true); break;
  }
}

void Rigidbody::AddRelativeTorque(Vec3 torque, ForceMode mode) { AddTorque(rotation() * torque, mode); }

void Rigidbody::AddExplosionForce(float explosionForce, Vec3 explosionPosition, float explosionRadius,
                                  float upwardsModifier, ForceMode mode) {
  if (body_ == nullptr || body_->GetType() != b2_dynamicBody || explosionRadius <= 0.0f) return;
  const Vec3 centre = worldCenterOfMass();
  // Distance to the nearest point of the body's shapes (its centre without shapes).
  float distance = glm::length(Vec2(centre - explosionPosition));
  for (Collider* c : AttachedColliders()) {
    // ClosestPoint lets a large body be hit at its near edge even when its centre lies beyond the
    // radius.
    distance = std::min(distance, glm::length(Vec2(c->ClosestPoint(explosionPosition) - explosionPosition)));
  }
  if (distance > explosionRadius) return;
  // Direction runs to the centre, not to the nearest point. From (0, 0) with a modifier of 1, a
  // centre at (3, 3) gives (3, 4), or (0.6, 0.8) after normalising.
  Vec2 direction = Vec2(centre) - Vec2(explosionPosition.x, explosionPosition.y - upwardsModifier);
  const float length = glm::length(direction);
  // With the centre on the lowered origin there is no direction, and dividing would give NaN.
  if (length < 1e-6f) return;
  direction /= length;
  // Force 100 and radius 5 at distance 2 give 100 * (1 - 0.4) = 60. The earlier radius check keeps
  // the factor from going negative.
  const float scale = explosionForce * (1.0f - distance / explosionRadius);
  AddForce(Vec3(direction * scale, 0.0f), mode);
}

Vec3 Rigidbody::GetPointVelocity(Vec3 worldPoint) const {
  if (body_ == nullptr) return Vec3(0.0f);
  return ToVec3(body_->GetLinearVelocityFromWorldPoint(ToB2(worldPoint)));
}

Vec3 Rigidbody::GetRelativePointVelocity(Vec3 localPoint) const {
  return GetPointVelocity(transform().TransformPoint(localPoint));
}

void Rigidbody::WakeUp() {
  if (body_) body_->SetAwake(true);
}

void Rigidbody::Sleep() {
  // Box2D also clears velocity and pending forces when a body is put to sleep.
  if (body_) body_->SetAwake(false);
}

bool Rigidbody::IsSleeping() const { return body_ != nullptr && !body_->IsAwake(); }

namespace {
// Runs during static initialisation. The centre of mass is registered through its authored form,
// so "follows the colliders" survives being saved and loaded as NaN.
const bool kRegistered = ComponentRegistrar<Rigidbody>("Rigidbody")
                             .Property("isKinematic", &Rigidbody::isKinematic, &Rigidbody::SetIsKinematic)
                             .Property("mass", &Rigidbody::mass, &Rigidbody::SetMass)
                             .Property("centerOfMass", &Rigidbody::authoredCenterOfMass, &Rigidbody::SetAuthoredCenterOfMass)
                             .Property("constraints", &Rigidbody::constraints, &Rigidbody::SetConstraints)
                             .Property("useGravity", &Rigidbody::useGravity, &Rigidbody::SetUseGravity)
                             .Property("drag", &Rigidbody::drag, &Rigidbody::SetDrag)
                             .Property("angularDrag", &Rigidbody::angularDrag, &Rigidbody::SetAngularDrag)
                             .Property("continuous", &Rigidbody::continuous, &Rigidbody::SetContinuous)
                             .Property("velocity", &Rigidbody::velocity, &Rigidbody::SetVelocity)
                             .Property("angularVelocity", &Rigidbody::angularVelocity, &Rigidbody::SetAngularVelocity)
                             .Register();
}  // namespace

}  // namespace bf
