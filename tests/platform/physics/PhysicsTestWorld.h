/*
 * Shared support for the physics tests. The fixture owns a world and steps it by exactly one fixed
 * step per frame, so that tests can count time in steps; its helpers place static ground, balls
 * and boxes on a chosen layer. The listener component, added to an object under test, turns the
 * callbacks it receives into a list of entries in order of arrival, which the test searches by
 * kind afterwards.
 */
#pragma once
// A headless world with physics, and helpers to build small scenes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/EdgeCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace bf::test {

// Writes down every contact, trigger and joint-break notification it gets.
class Listener : public Component {
 public:
  // One record serves every kind of notification, and what a kind lacks stays empty: triggers
  // carry no velocity or contacts, and a joint break has a force but no other object.
  struct Entry {
    std::string kind;
    long long step;
    Vec3 relativeVelocity{0.0f};
    std::vector<ContactPoint> contacts;
    // Not owned, so it may be followed only while that object is still alive.
    GameObject* other = nullptr;
    float force = 0.0f;
  };
  std::vector<Entry> entries;

  int Count(const std::string& kind) const {
    int n = 0;
    for (const auto& e : entries) n += e.kind == kind ? 1 : 0;
    return n;
  }
  // Returns the earliest entry of that kind, or null if there is none. The pointer goes into the
  // vector, so a later notification can invalidate it; read it before running more steps.
  const Entry* First(const std::string& kind) const {
    for (const auto& e : entries) {
      if (e.kind == kind) return &e;
    }
    return nullptr;
  }

  void OnCollisionEnter(const Collision& c) override { Add("enter", c); }
  void OnCollisionStay(const Collision& c) override { Add("stay", c); }
  void OnCollisionExit(const Collision& c) override { Add("exit", c); }
  void OnTriggerEnter(Collider& other) override { AddTrigger("triggerEnter", other); }
  void OnTriggerStay(Collider& other) override { AddTrigger("triggerStay", other); }
  void OnTriggerExit(Collider& other) override { AddTrigger("triggerExit", other); }
  void OnJointBreak(float force) override {
    entries.push_back({"break", world().time().physicsStepCount, Vec3(0.0f), {}, nullptr, force});
  }

 private:
  // The step number is stored with the data so that a test can tell in which step a notification
  // came.
  void Add(const char* kind, const Collision& c) {
    entries.push_back({kind, world().time().physicsStepCount, c.relativeVelocity, c.contacts, c.gameObject, 0.0f});
  }
  void AddTrigger(const char* kind, Collider& other) {
    entries.push_back({kind, world().time().physicsStepCount, Vec3(0.0f), {}, &other.gameObject(), 0.0f});
  }
};

class PhysicsTestWorld : public ::testing::Test {
 protected:
  PhysicsTestWorld() : world(std::make_unique<World>()) { physics = &PhysicsWorld::Of(*world); }

  float Step() const { return world->time().fixedDeltaTime; }
  // Runs `steps` physics steps (one per frame).
  void Run(int steps) {
    for (int i = 0; i < steps; ++i) world->Tick(Step());
  }

  // Static ground: a box whose top face is at y = top.
  GameObject* Ground(float top = 0.0f, int layer = 0, float width = 200.0f) {
    GameObject* g = world->CreateGameObject("ground");
    g->SetLayer(layer);
    // The box is 2 high, so its centre lies 1 below the wanted top: top = 0 fills y from -2 to 0.
    // It gets no Rigidbody, which is what makes it static.
    g->transform().SetPosition(Vec3(0.0f, top - 1.0f, 0.0f));
    g->AddComponent<BoxCollider>()->SetSize(Vec3(width, 2.0f, 1.0f));
    return g;
  }

  GameObject* Ball(Vec3 at, float radius = 0.5f, int layer = 0) {
    GameObject* b = world->CreateGameObject("ball");
    b->SetLayer(layer);
    b->transform().SetPosition(at);
    b->AddComponent<Rigidbody>();
    b->AddComponent<SphereCollider>()->SetRadius(radius);
    return b;
  }

  // The size is the full edge length, not the half: a box of size 0.5 standing on ground at 0 has
  // its centre at 0.25.
  GameObject* Box(Vec3 at, Vec3 size, float mass = 1.0f, int layer = 0, const char* name = "box") {
    GameObject* b = world->CreateGameObject(name);
    b->SetLayer(layer);
    b->transform().SetPosition(at);
    b->AddComponent<Rigidbody>()->SetMass(mass);
    b->AddComponent<BoxCollider>()->SetSize(size);
    return b;
  }

  std::unique_ptr<World> world;
  PhysicsWorld* physics = nullptr;
};

}  // namespace bf::test
