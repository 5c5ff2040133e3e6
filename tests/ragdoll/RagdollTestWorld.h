#pragma once
// The test world with helpers to build small scenes for the ragdoll's tests.
#include <gtest/gtest.h>

#include "game/GroundMarker.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Rigidbody.h"
#include "support/TestWorld.h"

namespace bf::test {

class RagdollTestWorld : public ::testing::Test {
 protected:
  float Step() const { return world.time().fixedDeltaTime; }
  // Runs `steps` physics steps, one per frame.
  void Run(int steps) { world.Steps(steps); }

  // Static ground whose top face is at y = top.
  GameObject* Ground(float top = 0.0f, float x = 0.0f, float width = 200.0f) {
    GameObject* g = world.CreateGameObject("ground");
    g->SetLayer(8);
    g->transform().SetPosition(Vec3(x, top - 1.0f, 0.0f));
    g->AddComponent<BoxCollider>()->SetSize(Vec3(width, 2.0f, 1.0f));
    g->AddComponent<GroundMarker>();
    return g;
  }

  // A static wall whose face toward -x is at x = face.
  GameObject* Wall(float face, float height = 20.0f) {
    GameObject* g = world.CreateGameObject("wall");
    g->transform().SetPosition(Vec3(face + 1.0f, height * 0.5f, 0.0f));
    g->AddComponent<BoxCollider>()->SetSize(Vec3(2.0f, height, 1.0f));
    g->AddComponent<GroundMarker>();
    return g;
  }

  // A box body carrying a `Check`, hinged to `joinedTo` when given (the joint
  // comes before the check, as in a template).
  template <class Check>
  Check* Body(const char* name, Vec3 at, Vec3 size, float mass = 1.0f, Component* joinedTo = nullptr) {
    GameObject* b = world.CreateGameObject(name);
    b->transform().SetPosition(at);
    b->AddComponent<Rigidbody>()->SetMass(mass);
    b->AddComponent<BoxCollider>()->SetSize(size);
    if (joinedTo != nullptr) b->AddComponent<HingeJoint>()->SetConnectedBody(joinedTo->GetComponent<Rigidbody>());
    return b->AddComponent<Check>();
  }

  TestWorld world;
  RunEventsStandIn& run = world.run;
};

}  // namespace bf::test
