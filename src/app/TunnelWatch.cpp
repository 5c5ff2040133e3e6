#include "app/TunnelWatch.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace bf {

namespace {
// Ground keeps its rock a little below its edge: a centre in that gap, or
// this share of its half thickness from a solid, was pressed in, and leaving
// it is no passage.
constexpr float kRockGap = 0.06f;
constexpr float kPressedInReach = 0.5f;

// Half the thickness of a body's shape across its thinnest direction.
float HalfThickness(const Rigidbody& body) {
  const GameObject& object = body.gameObject();
  if (const auto* circle = object.GetComponent<SphereCollider>()) return circle->radius();
  if (const auto* capsule = object.GetComponent<CapsuleCollider>()) return capsule->radius();
  if (const auto* box = object.GetComponent<BoxCollider>()) return std::min(box->size().x, box->size().y) / 2.0f;
  if (const auto* shape = object.GetComponent<Collider>()) {
    const Vec3 extents = shape->bounds().extents;
    return std::min(extents.x, extents.y);
  }
  return 0.0f;
}
}  // namespace

void TunnelWatch::Check(const std::vector<Rigidbody*>& bodies) {
  // Forget bodies that are gone, so a new one at a reused address starts afresh.
  tracked_.erase(std::remove_if(tracked_.begin(), tracked_.end(), [](const Tracked& t) { return !t.body; }),
                 tracked_.end());
  for (Rigidbody* body : bodies) {
    if (body == nullptr) continue;
    Tracked& t = Track(*body);
    const Vec3 now = body->worldCenterOfMass();
    if (body->isKinematic()) {
      t.pending.reset();
      t.last = now;
      continue;
    }
    if (t.pending) {
      // Either way this move is the passage's own end: still through, or back where it came from.
      const std::optional<Crossing> still = WentThrough(t.pending->from, now, t.halfThickness);
      if (still && still->solid == t.pending->solid) passages_.push_back(body->gameObject().name());
      t.pending.reset();
      t.last = now;
      continue;
    }
    // A centre that moved less than the half thickness cannot end that far beyond a surface it kept that far from.
    const Vec3 move = now - t.last;
    if (glm::dot(move, move) > t.halfThickness * t.halfThickness) t.pending = WentThrough(t.last, now, t.halfThickness);
    t.last = now;
  }
}

std::vector<std::string> TunnelWatch::Passages() const {
  std::vector<std::string> all = passages_;
  for (const Tracked& t : tracked_) {
    if (t.pending && t.body) all.push_back(t.body->gameObject().name());
  }
  return all;
}

void TunnelWatch::Clear() {
  tracked_.clear();
  passages_.clear();
}

TunnelWatch::Tracked& TunnelWatch::Track(Rigidbody& body) {
  for (Tracked& t : tracked_) {
    if (t.body.Get() == &body) return t;
  }
  tracked_.push_back({&body, body.worldCenterOfMass(), HalfThickness(body), std::nullopt});
  return tracked_.back();
}

std::optional<TunnelWatch::Crossing> TunnelWatch::WentThrough(Vec3 from, Vec3 to, float halfThickness) const {
  const Vec3 move = to - from;
  const float length = std::sqrt(glm::dot(move, move));
  if (length <= halfThickness || InsideSolid(from, std::min(kPressedInReach * halfThickness, kRockGap))) {
    return std::nullopt;
  }
  for (const RaycastHit& hit : Physics::RaycastAll(from, move, length, solidLayerMask_)) {
    if (hit.collider == nullptr || hit.collider->isTrigger()) continue;
    // How far behind the surface the centre ended, across it rather than along a glancing move.
    const float depth = (length - hit.distance) * std::fabs(glm::dot(move / length, hit.normal));
    if (depth > halfThickness) return Crossing{from, hit.collider};
    return std::nullopt;
  }
  return std::nullopt;
}

bool TunnelWatch::InsideSolid(Vec3 point, float reach) const {
  const std::vector<Collider*> around = Physics::OverlapSphere(point, reach, solidLayerMask_);
  return std::any_of(around.begin(), around.end(), [](const Collider* c) { return !c->isTrigger(); });
}

}  // namespace bf
