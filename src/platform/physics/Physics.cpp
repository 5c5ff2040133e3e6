/*
 * Answers overlap, point and ray queries against the current world's Box2D simulation, and passes
 * gravity and layer settings through to it. A query first gets the world from Current, which
 * builds pending joints, then hands Box2D a callback object that filters fixtures by trigger
 * setting and layer mask and gathers colliders. Box2D's broad phase proposes candidates by
 * bounding box, and the callback's return value tells it whether to go on. Queries work in the x-y
 * plane; z is dropped on the way in.
 */
#include "platform/physics/Physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/core/World.h"
#include "platform/physics/B2Convert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace bf {

namespace {
// Rays longer than this are cut to it; the solver's world is far smaller.
constexpr float kMaxRayLength = 100000.0f;

PhysicsWorld& Current() {
  PhysicsWorld& physics = PhysicsWorld::Of(World::Current());
  physics.Flush();
  return physics;
}

Collider* ColliderOf(const b2Fixture* fixture) {
  return reinterpret_cast<Collider*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

// Tests the collider's layer as a bit of the mask: layer 9 passes when bit 9 (512) is set, and a
// mask of -1 has every bit set. Fixtures without a collider, such as ones with empty user data,
// never match.
bool Accepts(const PhysicsWorld& physics, const b2Fixture* fixture, int layerMask) {
  const Collider* c = ColliderOf(fixture);
  if (c == nullptr) return false;
  if (fixture->IsSensor() && !physics.settings().queriesHitTriggers) return false;
  const int layer = c->gameObject().layer();
  return ((static_cast<unsigned>(layerMask) >> layer) & 1u) != 0;
}

class OverlapQuery final : public b2QueryCallback {
 public:
  using Wanted = std::function<bool(const Collider&)>;
  // With `wanted`, only colliders it accepts count and the first one ends the search.
  OverlapQuery(const PhysicsWorld& physics, const b2Shape& shape, const b2Transform& at, int mask,
               const Wanted* wanted = nullptr)
      : physics_(physics), shape_(shape), at_(at), mask_(mask), wanted_(wanted) {}
  bool ReportFixture(b2Fixture* fixture) override {
    Collider* c = ColliderOf(fixture);
    // A collider may own several fixtures, and a fixture with several children may be reported
    // more than once, so one already found is passed over. Returning true means carry on
    // searching.
    if (!Accepts(physics_, fixture, mask_) || std::find(found.begin(), found.end(), c) != found.end()) return true;
    if (wanted_ != nullptr && !(*wanted_)(*c)) return true;
    const b2Shape* shape = fixture->GetShape();
    for (int32 child = 0; child < shape->GetChildCount(); ++child) {
      // The broad phase only compares enlarged bounding boxes, so the real shapes are tested here,
      // child by child.
      if (b2TestOverlap(&shape_, 0, shape, child, at_, fixture->GetBody()->GetTransform())) {
        found.push_back(c);
        // False stops Box2D's search. That happens only when a predicate was given and one match
        // is enough; a plain query goes on gathering.
        return wanted_ == nullptr;
      }
    }
    return true;
  }
  std::vector<Collider*> found;

 private:
  const PhysicsWorld& physics_;
  const b2Shape& shape_;
  b2Transform at_;
  int mask_;
  const Wanted* wanted_;
};

class RayQuery final : public b2RayCastCallback {
 public:
  RayQuery(const PhysicsWorld& physics, int mask, bool all) : physics_(physics), mask_(mask), all_(all) {}
  // The return value steers Box2D's ray: -1 ignores the fixture, the fraction cuts the ray at this
  // hit so that only nearer ones follow, and 1 leaves its length alone. With `all`, a collider
  // with several fixtures can be listed more than once.
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    if (!Accepts(physics_, fixture, mask_)) return -1.0f;  // look through it
    hits.push_back({point, normal, fraction, ColliderOf(fixture)});
    return all_ ? 1.0f : fraction;
  }
  struct Hit {
    b2Vec2 point;
    b2Vec2 normal;
    float fraction;
    Collider* collider;
  };
  std::vector<Hit> hits;

 private:
  const PhysicsWorld& physics_;
  int mask_;
  bool all_;
};

std::vector<RaycastHit> Cast(Vec3 origin, Vec3 direction, float maxDistance, int layerMask, bool all) {
  std::vector<RaycastHit> out;
  const Vec2 dir(direction);
  const float dirLength = glm::length(dir);
  // Written as a negated comparison so that a NaN distance is rejected too.
  if (dirLength <= 0.0f || !(maxDistance > 0.0f)) return out;
  // The default distance is infinite, which would give an end point and hit distances that are not
  // finite.
  const float length = std::min(maxDistance, kMaxRayLength);
  const Vec2 start(origin);
  // Direction (3, 4) with a distance of 10 ends at start + (6, 8); a hit at fraction 0.25 then
  // reports distance 2.5.
  const Vec2 end = start + dir / dirLength * length;
  PhysicsWorld& physics = Current();
  RayQuery query(physics, layerMask, all);
  physics.b2().RayCast(&query, ToB2(start), ToB2(end));
  // Fixtures arrive in tree order, not by distance. Even a nearest-only cast may have recorded
  // farther hits before the ray was cut, so the front is right only after sorting.
  std::stable_sort(query.hits.begin(), query.hits.end(),
                   [](const RayQuery::Hit& a, const RayQuery::Hit& b) { return a.fraction < b.fraction; });
  for (const auto& h : query.hits) {
    if (!all && !out.empty()) break;
    out.push_back({ToVec3(h.point, origin.z), ToVec3(h.normal), h.fraction * length, h.collider});
  }
  return out;
}
std::vector<Collider*> CircleQuery(Vec3 center, float radius, int layerMask, const OverlapQuery::Wanted* wanted) {
  // Turns away negative and NaN radii; zero is allowed.
  if (!(radius >= 0.0f)) return {};
  PhysicsWorld& physics = Current();
  b2CircleShape circle;
  circle.m_radius = radius;
  b2Transform at;
  at.Set(ToB2(center), 0.0f);
  OverlapQuery query(physics, circle, at, layerMask, wanted);
  b2AABB box;
  box.lowerBound = b2Vec2(center.x - radius, center.y - radius);
  box.upperBound = b2Vec2(center.x + radius, center.y + radius);
  physics.b2().QueryAABB(&query, box);
  return std::move(query.found);
}
}  // namespace

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }

namespace Physics {

std::vector<Collider*> OverlapSphere(Vec3 center, float radius, int layerMask) {
  return CircleQuery(center, radius, layerMask, nullptr);
}

bool OverlapSphereAny(Vec3 center, float radius, int layerMask, const std::function<bool(const Collider&)>& wanted) {
  return !CircleQuery(center, radius, layerMask, &wanted).empty();
}

// Takes the first match in broad phase order, which says nothing about depth or drawing order.
// Edge and chain shapes have no inside, so they never contain a point.
Collider* OverlapPoint(Vec3 point, int layerMask) {
  PhysicsWorld& physics = Current();
  const b2Vec2 p = ToB2(point);
  struct PointQuery final : b2QueryCallback {
    const PhysicsWorld* physics;
    b2Vec2 p;
    int mask;
    Collider* found = nullptr;
    bool ReportFixture(b2Fixture* fixture) override {
      if (!Accepts(*physics, fixture, mask) || !fixture->TestPoint(p)) return true;
      found = ColliderOf(fixture);
      return false;
    }
  } query;
  query.physics = &physics;
  query.p = p;
  query.mask = layerMask;
  b2AABB box;
  box.lowerBound = p;
  box.upperBound = p;
  physics.b2().QueryAABB(&query, box);
  return query.found;
}

// Leaves `hit` untouched when nothing is struck.
bool Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance, int layerMask) {
  auto hits = Cast(origin, direction, maxDistance, layerMask, false);
  if (hits.empty()) return false;
  hit = hits.front();
  return true;
}

bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, int layerMask) {
  return !Cast(origin, direction, maxDistance, layerMask, false).empty();
}

std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, int layerMask) {
  return Cast(origin, direction, maxDistance, layerMask, true);
}

bool Raycast2D(Vec2 origin, Vec2 direction, RaycastHit& hit, float maxDistance, int layerMask) {
  const float length = glm::length(direction);
  if (length <= 0.0f || !(maxDistance >= 0.0f)) return false;
  // Box2D reports no hit on a solid shape that the ray starts inside, so the origin is tested
  // separately first. At a distance of 0 this is the only hit possible, since Cast refuses that
  // length.
  if (Collider* inside = OverlapPoint(Vec3(origin, 0.0f), layerMask)) {
    hit = {Vec3(origin, 0.0f), Vec3(-direction / length, 0.0f), 0.0f, inside};
    return true;
  }
  return Raycast(Vec3(origin, 0.0f), Vec3(direction, 0.0f), hit, maxDistance, layerMask);
}

Vec3 gravity() { return PhysicsWorld::Of(World::Current()).gravity(); }

void SetGravity(Vec3 gravity) { PhysicsWorld::Of(World::Current()).SetGravity(gravity); }

void IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  PhysicsWorld& physics = PhysicsWorld::Of(World::Current());
  physics.settings().SetCollides(layerA, layerB, !ignore);
  // Contacts that already exist keep their old verdict until they are filtered again.
  physics.RefilterAll();
}

bool GetIgnoreLayerCollision(int layerA, int layerB) {
  return !PhysicsWorld::Of(World::Current()).settings().Collides(layerA, layerB);
}

}  // namespace Physics

namespace LayerMask {

int NameToLayer(std::string_view name) { return PhysicsWorld::Of(World::Current()).settings().NameToLayer(name); }

// An unnamed layer gives an empty string, as does a number outside 0..31.
std::string LayerToName(int layer) {
  if (layer < 0 || layer >= 32) return {};
  return PhysicsWorld::Of(World::Current()).settings().layerNames[static_cast<std::size_t>(layer)];
}

int GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  for (std::string_view name : names) {
    const int layer = NameToLayer(name);
    // Layers 8 and 11 give 256 + 2048 = 2304. If no name is known the mask stays 0, which matches
    // nothing.
    if (layer >= 0) mask |= 1 << layer;
  }
  return mask;
}

}  // namespace LayerMask

}  // namespace bf
