#pragma once
// Records contacts and trigger overlaps while the solver runs and hands them
// to the components after the step. Pairs are per collider (a ground line of
// many segments touching a box is one pair), so enter and exit come once per
// pair and stay once per pair per step. Internal to the physics layer.
#include <box2d/box2d.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace bf {

class Collider;

class ContactRecorder final : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  // After a step: a stay for every pair still touching that did not just begin.
  void CollectStays(b2World& world);
  // Delivers and clears everything recorded so far, in the order it happened.
  void Deliver();

 private:
  enum class Kind : std::uint8_t { Enter, Stay, Exit };
  struct Point {
    Vec2 point;
    Vec2 normal;  // from a toward b
    float separation;
  };
  struct Event {
    Kind kind;
    bool trigger;
    Ref<Collider> a;
    Ref<Collider> b;
    Vec2 relativeVelocity;  // b minus a
    std::vector<Point> points;
  };
  struct Pair {
    int touching = 0;
    long long enteredStep = -1;
    long long stayStep = -1;
    std::size_t stayIndex = 0;
  };
  static std::uint64_t KeyOf(const Collider* a, const Collider* b);
  static void AddPoints(b2Contact& contact, bool flip, std::vector<Point>& out);
  Event MakeEvent(Kind kind, b2Contact& contact) const;

  std::unordered_map<std::uint64_t, Pair> pairs_;
  std::vector<Event> events_;
  long long step_ = 0;
};

}  // namespace bf
