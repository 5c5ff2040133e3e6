/*
 * Turns Box2D's contact callbacks into queued enter, stay and exit events and later calls the
 * components' handlers. BeginContact and EndContact count touching fixtures per collider pair in
 * pairs_, so an event is queued only when the count leaves zero or returns to it. CollectStays
 * belongs after each step, once, because it also advances step_, the number that tells new pairs
 * from old ones. Deliver runs the handlers outside the solver's callbacks, during which Box2D
 * keeps the world locked against changes.
 */
#include "platform/physics/ContactRecorder.h"

#include <algorithm>
#include <exception>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/B2Convert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace bf {

namespace {
// Null when the fixture carries no collider; the callbacks and CollectStays skip such contacts.
Collider* ColliderOf(const b2Fixture* fixture) {
  return reinterpret_cast<Collider*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

// Components that hear about a collider's contacts: those on its object, and
// those on its body's object when the body sits higher up, when they listen
// to that kind of notification.
void Receivers(Collider& collider, std::uint8_t hook, std::vector<Ref<Component>>& out) {
  // The caller reuses one vector for every send, so leftovers from the previous one must go.
  out.clear();
  auto addAll = [&out, hook](GameObject& object) {
    if (!object.activeInHierarchy() || object.IsDestroyRequested()) return;
    for (const auto& c : object.components()) {
      // Held as Refs because a handler may destroy a component that is still waiting for its turn.
      if ((c->Hooks() & hook) != 0) out.emplace_back(c.get());
    }
  };
  addAll(collider.gameObject());
  // The object comparison keeps components from being told twice when the body sits on the
  // collider's own object.
  if (Rigidbody* body = collider.attachedRigidbody(); body && &body->gameObject() != &collider.gameObject()) {
    addAll(body->gameObject());
  }
}

// Each receiver is checked again right before its call, since an earlier handler may have
// destroyed or disabled it. A std::exception from one handler is logged and the others still get
// their call.
template <class Fn>
void Notify(std::vector<Ref<Component>>& receivers, const char* hook, Fn&& fn) {
  for (auto& ref : receivers) {
    Component* c = ref.Get();
    if (c == nullptr || !c->isActiveAndEnabled()) continue;
    try {
      fn(*c);
    } catch (const std::exception& e) {
      log::Error("{} of a component on '{}' failed: {}", hook, c->gameObject().name(), e.what());
    }
  }
}

Collision MakeCollision(Collider& self, Collider& other, Vec2 relativeVelocity, float normalSign,
                        const std::vector<Vec2>& points, const std::vector<Vec2>& normals,
                        const std::vector<float>& separations) {
  Collision c;
  c.collider = &other;
  c.rigidbody = other.attachedRigidbody();
  c.gameObject = c.rigidbody ? &c.rigidbody->gameObject() : &other.gameObject();
  c.relativeVelocity = Vec3(relativeVelocity, 0.0f);
  // The solver works in two dimensions, so contact points take the receiver's depth.
  const float z = self.transform().position().z;
  c.contacts.reserve(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    c.contacts.push_back({Vec3(points[i], z), Vec3(normals[i] * normalSign, 0.0f), separations[i], &self, &other});
  }
  return c;
}
}  // namespace

// Sorting the ids gives a pair one key whichever way round the contact lists it: ids 7 and 3, or 3
// and 7, both put 3 in the upper half and 7 in the lower.
std::uint64_t ContactRecorder::KeyOf(const Collider* a, const Collider* b) {
  auto ia = static_cast<std::uint32_t>(a->InstanceId());
  auto ib = static_cast<std::uint32_t>(b->InstanceId());
  if (ia > ib) std::swap(ia, ib);
  return (static_cast<std::uint64_t>(ia) << 32) | ib;
}

// Appends to `out` rather than replacing it, so several contacts can feed one event. `flip`
// reverses the normal for a contact that lists the colliders the other way round.
void ContactRecorder::AddPoints(b2Contact& contact, bool flip, std::vector<Point>& out) {
  const int count = contact.GetManifold()->pointCount;
  if (count == 0) return;
  b2WorldManifold wm;
  contact.GetWorldManifold(&wm);
  const Vec2 normal = ToVec2(wm.normal) * (flip ? -1.0f : 1.0f);
  for (int i = 0; i < count; ++i) out.push_back({ToVec2(wm.points[i]), normal, wm.separations[i]});
}

ContactRecorder::Event ContactRecorder::MakeEvent(Kind kind, b2Contact& contact) const {
  const b2Fixture* fa = contact.GetFixtureA();
  const b2Fixture* fb = contact.GetFixtureB();
  // The velocity is the difference of the bodies' linear velocities; spin at the contact point is
  // not included.
  Event e{kind, fa->IsSensor() || fb->IsSensor(), Ref<Collider>(ColliderOf(fa)), Ref<Collider>(ColliderOf(fb)),
          ToVec2(fb->GetBody()->GetLinearVelocity() - fa->GetBody()->GetLinearVelocity()), {}};
  if (!e.trigger && kind != Kind::Exit) AddPoints(contact, false, e.points);
  return e;
}

void ContactRecorder::BeginContact(b2Contact* contact) {
  const Collider* a = ColliderOf(contact->GetFixtureA());
  const Collider* b = ColliderOf(contact->GetFixtureB());
  if (a == nullptr || b == nullptr || a == b) return;
  Pair& pair = pairs_[KeyOf(a, b)];
  // With a box across two ground segments, the first contact takes the count from 0 to 1 and
  // queues the enter; the second takes it to 2 and queues nothing.
  if (pair.touching++ > 0) return;
  // Keeps CollectStays from adding a stay in the step that already has the enter.
  pair.enteredStep = step_;
  events_.push_back(MakeEvent(Kind::Enter, *contact));
}

void ContactRecorder::EndContact(b2Contact* contact) {
  const Collider* a = ColliderOf(contact->GetFixtureA());
  const Collider* b = ColliderOf(contact->GetFixtureB());
  if (a == nullptr || b == nullptr || a == b) return;
  auto it = pairs_.find(KeyOf(a, b));
  // Leaving one of two segments takes the count from 2 to 1 and the pair lives on; only the drop
  // to 0 erases it and queues the exit.
  if (it == pairs_.end() || --it->second.touching > 0) return;
  pairs_.erase(it);
  events_.push_back(MakeEvent(Kind::Exit, *contact));
}

void ContactRecorder::CollectStays(b2World& world) {
  for (b2Contact* c = world.GetContactList(); c != nullptr; c = c->GetNext()) {
    if (!c->IsTouching()) continue;
    const Collider* a = ColliderOf(c->GetFixtureA());
    const Collider* b = ColliderOf(c->GetFixtureB());
    if (a == nullptr || b == nullptr || a == b) continue;
    auto it = pairs_.find(KeyOf(a, b));
    if (it == pairs_.end() || it->second.enteredStep == step_) continue;
    Pair& pair = it->second;
    // Equal only when this same call has already queued the pair's stay, so stayIndex still points
    // into the current queue.
    if (pair.stayStep == step_) {
      // More segments of the same pair: their points join the pair's stay.
      Event& e = events_[pair.stayIndex];
      // The event's normals run from e.a to e.b, and a later contact of the pair may have its
      // fixtures in the opposite order.
      if (!e.trigger) AddPoints(*c, e.a.Get() != a, e.points);
      continue;
    }
    pair.stayStep = step_;
    // An index, not a pointer, because push_back may move the events.
    pair.stayIndex = events_.size();
    events_.push_back(MakeEvent(Kind::Stay, *c));
  }
  // Pairs begun from here on carry the new number and get their first stay one step after their
  // enter.
  ++step_;
}

void ContactRecorder::Deliver() {
  // The queue is taken out first: a handler that removes a touching shape makes Box2D call
  // EndContact, and that new event must not grow the list being walked. It waits for the next
  // Deliver.
  auto events = std::move(events_);
  events_.clear();
  std::vector<Ref<Component>> receivers;
  std::vector<Vec2> points, normals;
  std::vector<float> separations;
  for (Event& e : events) {
    // An event is dropped, exits included, once either collider is gone.
    if (!e.a || !e.b) continue;
    const bool stay = e.kind == Kind::Stay;
    if (e.trigger) {
      const char* hook = e.kind == Kind::Enter ? "OnTriggerEnter" : stay ? "OnTriggerStay" : "OnTriggerExit";
      auto send = [&](Collider& self, Collider& other) {
        // Stays have a hook bit of their own; enter and exit share one.
        Receivers(self, stay ? kHookTriggerStay : kHookTrigger, receivers);
        Notify(receivers, hook, [&](Component& c) {
          if (e.kind == Kind::Enter) c.OnTriggerEnter(other);
          else if (stay) c.OnTriggerStay(other);
          else c.OnTriggerExit(other);
        });
      };
      send(*e.a.Get(), *e.b.Get());
      // The first side's handlers may have destroyed either collider.
      if (e.a && e.b) send(*e.b.Get(), *e.a.Get());
      continue;
    }
    points.clear();
    normals.clear();
    separations.clear();
    for (const Point& p : e.points) {
      points.push_back(p.point);
      normals.push_back(p.normal);
      separations.push_back(p.separation);
    }
    const char* hook = e.kind == Kind::Enter ? "OnCollisionEnter" : stay ? "OnCollisionStay" : "OnCollisionExit";
    auto send = [&](Collider& self, Collider& other, float velocitySign, float normalSign) {
      Receivers(self, stay ? kHookCollisionStay : kHookCollision, receivers);
      // Saves building the contact list when nobody listens.
      if (receivers.empty()) return;
      const Collision collision =
          MakeCollision(self, other, e.relativeVelocity * velocitySign, normalSign, points, normals, separations);
      Notify(receivers, hook, [&](Component& c) {
        if (e.kind == Kind::Enter) c.OnCollisionEnter(collision);
        else if (stay) c.OnCollisionStay(collision);
        else c.OnCollisionExit(collision);
      });
    };
    // Recorded velocity is b minus a and normals run from a to b; each
    // receiver sees the other minus itself and normals pointing at itself.
    send(*e.a.Get(), *e.b.Get(), 1.0f, -1.0f);
    // If a rests and b falls at 5, the recorded velocity is (0, -5): a was given that, and b now
    // gets (0, 5).
    if (e.a && e.b) send(*e.b.Get(), *e.a.Get(), -1.0f, 1.0f);
  }
}

}  // namespace bf
