/*
 * Puts a collider's shapes into Box2D and answers geometric queries about them. CreateShapes
 * attaches the fixtures to the nearest usable Rigidbody at or above the object, or to a static
 * body of its own when there is none, and DestroyShapes undoes this. Enabling and disabling run
 * the pair, and Rebuild runs both for changes that alter geometry, while friction, bounciness and
 * the trigger flag are written to the existing fixtures.
 */
#include "platform/physics/Collider.h"

#include <box2d/box2d.h>
#include <box2d/b2_distance.h>

#include <algorithm>
#include <limits>

#include "platform/core/Log.h"
#include "platform/physics/B2Convert.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeBuilder.h"

namespace bf {

Collider::Collider() = default;

// Often runs after OnDisable or OnDestroy has already cleaned up; DestroyShapes then finds nothing
// left to free.
Collider::~Collider() { DestroyShapes(); }

void Collider::Awake() { physics_ = &PhysicsWorld::Of(world()); }

void Collider::OnEnable() { CreateShapes(); }

void Collider::OnDisable() { DestroyShapes(); }

void Collider::OnDestroy() { DestroyShapes(); }

// Walks up from the collider's own object, so the nearest body wins. A body that is not usable is
// passed over and the search goes on above it.
Rigidbody* Collider::FindBody() const {
  for (const Transform* t = &transform(); t != nullptr; t = t->parent()) {
    if (Rigidbody* body = t->gameObject().GetComponent<Rigidbody>()) {
      if (body->BodyUsable()) return body;
    }
  }
  return nullptr;
}

void Collider::CreateShapes() {
  // Nothing to do before Awake has set physics_, or when the shapes already exist; building again
  // would overwrite the pointers to them.
  if (physics_ == nullptr || IsInWorld() || staticBody_ != nullptr) return;
  Rigidbody* body = FindBody();
  b2Body* target = nullptr;
  if (body != nullptr) {
    target = body->body_;
  } else {
    const Transform& t = transform();
    writtenPosition_ = t.position();
    writtenRotation_ = t.rotation();
    b2BodyDef def;
    def.position = ToB2(writtenPosition_);
    def.angle = AngleAboutZ(writtenRotation_);
    staticBody_ = physics_->b2().CreateBody(&def);
    target = staticBody_;
  }
  b2FixtureDef def;
  def.friction = friction_;
  def.restitution = bounciness_;
  def.isSensor = isTrigger_;
  def.density = 1.0f;
  // Lets code that is handed a fixture find its way back to this collider.
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  layer_ = gameObject().layer();
  ShapeBuilder builder(*target, transform(), def);
  BuildShapes(builder);
  fixtures_ = builder.fixtures();
  body_ = body;
  physics_->AddCollider(*this);
  // The mass comes after the fixtures, so that it can take the new shapes into account.
  if (body_ != nullptr) body_->ApplyMass();
}

void Collider::DestroyShapes() {
  if (physics_ == nullptr) return;
  if (!fixtures_.empty() || staticBody_ != nullptr || body_ != nullptr) physics_->RemoveCollider(*this);
  // Fixtures go before the static body, because destroying a body frees its fixtures and would
  // leave these pointers dangling.
  for (b2Fixture* f : fixtures_) f->GetBody()->DestroyFixture(f);
  fixtures_.clear();
  if (staticBody_ != nullptr) {
    physics_->b2().DestroyBody(staticBody_);
    staticBody_ = nullptr;
  }
  Rigidbody* body = body_;
  body_ = nullptr;
  if (body != nullptr && body->BodyUsable()) body->ApplyMass();
}

void Collider::Rebuild() {
  // Before the shapes exist a setter only stores its value, and CreateShapes picks it up later.
  if (!IsInWorld() && staticBody_ == nullptr) return;
  DestroyShapes();
  CreateShapes();
}

void Collider::SetIsTrigger(bool trigger) {
  isTrigger_ = trigger;
  for (b2Fixture* f : fixtures_) f->SetSensor(trigger);
}

void Collider::SetFriction(float friction) {
  friction_ = std::max(0.0f, friction);
  for (b2Fixture* f : fixtures_) f->SetFriction(friction_);
}

void Collider::SetBounciness(float bounciness) {
  bounciness_ = std::clamp(bounciness, 0.0f, 1.0f);
  for (b2Fixture* f : fixtures_) f->SetRestitution(bounciness_);
}

void Collider::SetCenter(Vec3 center) {
  center_ = center;
  Rebuild();
}

// Once built, this is the body the shapes were attached to; before that, it is the one they would
// attach to now.
Rigidbody* Collider::attachedRigidbody() const {
  if (IsInWorld() || staticBody_ != nullptr) return body_;
  return FindBody();
}

Bounds Collider::bounds() const {
  const float z = transform().position().z;
  if (fixtures_.empty()) return {transform().position(), Vec3(0.0f)};
  b2AABB box;
  box.lowerBound.SetZero();
  box.upperBound.SetZero();
  bool first = true;
  for (const b2Fixture* f : fixtures_) {
    const b2Shape* shape = f->GetShape();
    for (int32 child = 0; child < shape->GetChildCount(); ++child) {
      b2AABB piece;
      shape->ComputeAABB(&piece, f->GetBody()->GetTransform(), child);
      // The first piece replaces the zero box. Combining with it would stretch the bounds to the
      // world origin: a shape from x 5 to 6 would report 0 to 6.
      if (first) {
        box = piece;
        first = false;
      } else {
        box.Combine(piece);
      }
    }
  }
  const b2Vec2 c = box.GetCenter();
  const b2Vec2 e = box.GetExtents();
  return {Vec3(c.x, c.y, z), Vec3(e.x, e.y, 0.0f)};
}

// Measures from each shape to the point and keeps the nearest surface point. Without fixtures the
// point itself comes back, and its z is kept in either case.
Vec3 Collider::ClosestPoint(Vec3 point) const {
  const b2Vec2 p = ToB2(point);
  float best = std::numeric_limits<float>::max();
  b2Vec2 nearest = p;
  b2CircleShape dot;
  // A circle of radius zero stands for the point, as b2Distance compares two shapes.
  dot.m_radius = 0.0f;
  b2DistanceProxy pointProxy;
  pointProxy.Set(&dot, 0);
  b2Transform at;
  at.Set(p, 0.0f);
  for (const b2Fixture* f : fixtures_) {
    const b2Shape* shape = f->GetShape();
    for (int32 child = 0; child < shape->GetChildCount(); ++child) {
      // Chains and edges have no inside. For other shapes a point within is its own closest point.
      if (shape->GetType() != b2Shape::e_chain && shape->GetType() != b2Shape::e_edge &&
          shape->TestPoint(f->GetBody()->GetTransform(), p)) {
        return point;
      }
      b2DistanceInput input;
      input.proxyA.Set(shape, child);
      input.proxyB = pointProxy;
      input.transformA = f->GetBody()->GetTransform();
      input.transformB = at;
      // Counts a circle's radius: from 2 units away, a circle of radius 0.5 is at distance 1.5 and
      // pointA lies on its rim, not at its centre.
      input.useRadii = true;
      b2SimplexCache cache;
      // A zero count tells b2Distance that there is no earlier result to start from.
      cache.count = 0;
      b2DistanceOutput output;
      b2Distance(&output, &cache, &input);
      if (output.distance < best) {
        best = output.distance;
        nearest = output.pointA;
      }
    }
  }
  return Vec3(nearest.x, nearest.y, point.z);
}

}  // namespace bf
