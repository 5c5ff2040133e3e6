#pragma once
// A headless world with physics, and helpers to build small scenes.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/EdgeCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace bf::test {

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
