/*
 * Checks how a body responds to forces, constraints, kinematic moves and changes made through its
 * transform, and how its motion is written back to the object tree. Most tests build a small
 * scene, change the body, run a known number of steps and compare with a value worked out by hand.
 * Forces are asked for before the step that applies them, so the calls and the steps alternate
 * where a push must last. The closing test records every body after every step of two identical
 * runs and compares the records bit for bit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "PhysicsTestWorld.h"
#include "platform/physics/HingeJoint.h"

namespace bf::test {
namespace {

using RigidbodyTest = PhysicsTestWorld;

TEST_F(RigidbodyTest, FallingBallComesToRestOnTheGround) {
  Ground(0.0f);
  GameObject* ball = Ball(Vec3(0.0f, 5.0f, 3.0f));
  Run(240);
  const Vec3 p = ball->transform().position();
  EXPECT_NEAR(p.y, 0.5f, 0.02f);
  EXPECT_FLOAT_EQ(p.z, 3.0f);  // depth is the transform's own
  EXPECT_NEAR(ball->GetComponent<Rigidbody>()->velocity().y, 0.0f, 0.05f);
}

TEST_F(RigidbodyTest, ForceModesChangeVelocityByTheirOwnRule) {
  struct Case {
    ForceMode mode;
    float expectedSpeed;  // after one step, for 10 units on a 2 kg body
  };
  const float dt = 1.0f / 60.0f;
  // With 10 units on 2 kg, Force gives 10 / 2 / 60 = 0.083 and Acceleration 10 / 60 = 0.167, since
  // both act over the step. Impulse gives 10 / 2 = 5 and VelocityChange 10, both at once; only
  // Force and Impulse divide by the mass.
  for (const Case c : {Case{ForceMode::Force, 10.0f / 2.0f * dt}, Case{ForceMode::Acceleration, 10.0f * dt},
                       Case{ForceMode::Impulse, 10.0f / 2.0f}, Case{ForceMode::VelocityChange, 10.0f}}) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    world = std::make_unique<World>();
    GameObject* box = Box(Vec3(0.0f, 5.0f, 0.0f), Vec3(1.0f), 2.0f);
    auto* body = box->GetComponent<Rigidbody>();
    // Without gravity and turning, the push is the only thing that changes the velocity.
    body->SetUseGravity(false);
    body->SetAngularDrag(0.0f);
    body->AddForce(Vec3(10.0f, 0.0f, 0.0f), c.mode);
    Run(1);
    EXPECT_NEAR(body->velocity().x, c.expectedSpeed, 1e-4f);
    Run(1);  // nothing carries over into the next step
    EXPECT_NEAR(body->velocity().x, c.expectedSpeed, 1e-4f);
  }
}

TEST_F(RigidbodyTest, ForceOffTheCentreAlsoTurnsTheBody) {
  GameObject* box = Box(Vec3(0.0f, 5.0f, 0.0f), Vec3(1.0f), 1.0f);
  auto* body = box->GetComponent<Rigidbody>();
  body->SetUseGravity(false);
  // The point is the middle of the box's right face, half a unit from the centre and at right
  // angles to the push, so the whole impulse also acts as a turn.
  body->AddForceAtPosition(Vec3(0.0f, 1.0f, 0.0f), Vec3(0.5f, 5.0f, 0.0f), ForceMode::Impulse);
  Run(1);
  EXPECT_NEAR(body->velocity().y, 1.0f, 1e-4f);
  // Impulse 1 at lever arm 0.5 on a unit box of inertia 1/6.
  EXPECT_NEAR(body->angularVelocity().z, 0.5f / (1.0f / 6.0f), 0.05f);
}

TEST_F(RigidbodyTest, KinematicBodyStaysUnderForcesUntilMadeDynamic) {
  GameObject* box = Box(Vec3(0.0f, 5.0f, 0.0f), Vec3(1.0f), 1.0f);
  auto* body = box->GetComponent<Rigidbody>();
  body->SetIsKinematic(true);
  for (int i = 0; i < 30; ++i) {
    body->AddForce(Vec3(100.0f, 100.0f, 0.0f));
    body->AddTorque(Vec3(0.0f, 0.0f, 50.0f), ForceMode::Impulse);
    Run(1);
  }
  // Compared exactly, because a kinematic body must not drift even by a rounding error.
  EXPECT_EQ(box->transform().position(), Vec3(0.0f, 5.0f, 0.0f));
  // The pushes made so far must be gone, not saved up: 30 of them at 100 / 60 each would send the
  // 1 kg box up at 50 units per second, and it would not be below 4 half a second later.
  body->SetIsKinematic(false);
  Run(30);
  EXPECT_LT(box->transform().position().y, 4.0f);
  EXPECT_NEAR(body->mass(), 1.0f, 1e-6f);
}

TEST_F(RigidbodyTest, KinematicMovePushesWhatItMeets) {
  Ground(0.0f);
  GameObject* ball = Ball(Vec3(2.0f, 0.5f, 0.0f));
  // At 0.55 the underside of the box is 0.05 above the ground, so it slides along without touching
  // it.
  GameObject* pusher = Box(Vec3(0.0f, 0.55f, 0.0f), Vec3(1.0f), 1.0f);
  auto* body = pusher->GetComponent<Rigidbody>();
  body->SetIsKinematic(true);
  for (int i = 1; i <= 60; ++i) {
    // Each call sets the target for the next step only, hence one call per step; 60 moves of 0.05
    // end at x = 3.
    body->MovePosition(Vec3(0.05f * static_cast<float>(i), 0.55f, 0.0f));
    Run(1);
  }
  EXPECT_NEAR(pusher->transform().position().x, 3.0f, 1e-4f);
  // The pusher's front face ends at 3.5, and a ball of radius 0.5 touching it would have its
  // centre at 4, so 3.4 is a loose lower bound that proves the ball was pushed from 2.
  EXPECT_GT(ball->transform().position().x, 3.4f);
  Run(10);  // no move asked: it stays
  EXPECT_NEAR(pusher->transform().position().x, 3.0f, 1e-4f);
}

TEST_F(RigidbodyTest, ConstraintFlagsFreezeTheirAxesOnly) {
  struct Case {
    int flags;
    bool movesX, movesY, turns;
  };
  using RC = RigidbodyConstraints;
  // Freezing rotation about x and y changes nothing here, since the bodies move in the x-y plane
  // and turn about z only.
  for (const Case c : {Case{RC::None, true, true, true}, Case{RC::FreezeRotationX | RC::FreezeRotationY, true, true, true},
                       Case{RC::FreezePositionX, false, true, true}, Case{RC::FreezePositionY, true, false, true},
                       Case{RC::FreezePositionX | RC::FreezePositionY, false, false, true},
                       Case{RC::FreezeRotationZ, true, true, false}, Case{RC::FreezeAll, false, false, false}}) {
    SCOPED_TRACE(c.flags);
    world = std::make_unique<World>();
    GameObject* box = Box(Vec3(1.0f, 5.0f, 0.0f), Vec3(1.0f), 1.0f);
    auto* body = box->GetComponent<Rigidbody>();
    body->SetConstraints(c.flags);
    for (int i = 0; i < 30; ++i) {
      // One push tests two axes: it acts half a unit above the starting centre, so it moves the
      // box along x and also turns it. Gravity supplies the motion along y.
      body->AddForceAtPosition(Vec3(20.0f, 0.0f, 0.0f), Vec3(1.0f, 5.5f, 0.0f));
      Run(1);
    }
    const Vec3 p = box->transform().position();
    EXPECT_EQ(std::abs(p.x - 1.0f) > 0.05f, c.movesX);
    EXPECT_EQ(std::abs(p.y - 5.0f) > 0.05f, c.movesY);
    // A clockwise turn may read as an angle just under 360, which still counts as turned; a frozen
    // box stays at 0.
    EXPECT_EQ(std::abs(box->transform().eulerAngles().z) > 1.0f, c.turns);
  }
}

TEST_F(RigidbodyTest, ReleasingAFrozenBrickWithValue48LetsItFall) {
  GameObject* brick = Box(Vec3(0.0f, 5.0f, 0.0f), Vec3(1.0f), 1.0f);
  auto* body = brick->GetComponent<Rigidbody>();
  body->SetConstraints(RigidbodyConstraints::FreezeAll);
  Run(30);
  EXPECT_EQ(brick->transform().position(), Vec3(0.0f, 5.0f, 0.0f));
  // The new value replaces the old flags instead of adding to them; had the freeze on y remained,
  // the brick could not fall.
  body->SetConstraints(48);
  Run(30);
  EXPECT_LT(brick->transform().position().y, 4.0f);
}

TEST_F(RigidbodyTest, ExplosionPushesAwayWithLinearFallOffAndNotBeyondItsRadius) {
  const float radius = 5.0f;
  const float ball = 0.25f;
  struct Case {
    Vec3 at;
    float distance;  // centre of the blast to the nearest point of the ball
  };
  // The fall-off is measured to the ball's surface, not its centre: 1.25 - 0.25 = 1, 3.25 - 0.25 =
  // 3 and 5.5 - 0.25 = 5.25. With radius 5 the speeds are 10 * (1 - 1/5) = 8, 10 * (1 - 3/5) = 4
  // and 0, as the last ball lies beyond the reach.
  const Case cases[] = {{Vec3(1.25f, 0.0f, 0.0f), 1.0f}, {Vec3(0.0f, -3.25f, 0.0f), 3.0f}, {Vec3(-5.5f, 0.0f, 0.0f), 5.25f}};
  std::vector<Rigidbody*> bodies;
  for (const Case& c : cases) {
    // The cases are given relative to the blast, which goes off at height 10.
    GameObject* b = Ball(c.at + Vec3(0.0f, 10.0f, 0.0f), ball);
    bodies.push_back(b->GetComponent<Rigidbody>());
    bodies.back()->SetUseGravity(false);
  }
  Run(1);
  // VelocityChange leaves the mass out, so the speed can be compared with the formula directly.
  for (Rigidbody* b : bodies) b->AddExplosionForce(10.0f, Vec3(0.0f, 10.0f, 0.0f), radius, 0.0f, ForceMode::VelocityChange);
  Run(1);
  for (std::size_t i = 0; i < bodies.size(); ++i) {
    SCOPED_TRACE(i);
    const Vec3 v = bodies[i]->velocity();
    const float expected = std::max(0.0f, 10.0f * (1.0f - cases[i].distance / radius));
    EXPECT_NEAR(glm::length(v), expected, 1e-3f);
    if (expected > 0.0f) {
      EXPECT_GT(glm::dot(v, cases[i].at), 0.0f);  // away from the centre
    }
  }
}

TEST_F(RigidbodyTest, UpwardsModifierLiftsASideOnBody) {
  GameObject* b = Ball(Vec3(2.0f, 10.0f, 0.0f), 0.25f);
  auto* body = b->GetComponent<Rigidbody>();
  body->SetUseGravity(false);
  Run(1);
  // The blast is level with the ball, so without the upwards modifier of 1 the push would be
  // purely along x and the check on y would fail.
  body->AddExplosionForce(10.0f, Vec3(0.0f, 10.0f, 0.0f), 5.0f, 1.0f, ForceMode::Impulse);
  Run(1);
  EXPECT_GT(body->velocity().x, 0.0f);
  EXPECT_GT(body->velocity().y, 0.0f);
}

TEST_F(RigidbodyTest, CentreOfMassSetExplicitlyStaysAndChangesTheSwing) {
  GameObject* box = Box(Vec3(0.0f, 5.0f, 0.0f), Vec3(2.0f, 0.2f, 1.0f), 1.0f);
  auto* body = box->GetComponent<Rigidbody>();
  // The box reaches from x = -1 to 1, so 0.8 puts the weight close to its right end and far from
  // the hinge at its origin.
  body->SetCenterOfMass(Vec3(0.8f, 0.0f, 0.0f));
  box->AddComponent<HingeJoint>();  // pinned to the world at its origin
  Run(1);
  EXPECT_NEAR(body->centerOfMass().x, 0.8f, 1e-5f);
  // The looser tolerance allows for the small turn the box has already made in this first step.
  EXPECT_NEAR(body->worldCenterOfMass().x, 0.8f, 1e-3f);
  Run(20);
  // Euler angles may come back between 0 and 360, so those above 180 are shifted down by 360: a
  // swing to 340 counts as -20.
  EXPECT_LT(box->transform().eulerAngles().z > 180.0f ? box->transform().eulerAngles().z - 360.0f
                                                      : box->transform().eulerAngles().z,
            -10.0f);  // the heavy right side swings down
}

TEST_F(RigidbodyTest, MovingTheTransformTeleportsTheBody) {
  GameObject* ball = Ball(Vec3(0.0f, 5.0f, 0.0f));
  ball->GetComponent<Rigidbody>()->SetUseGravity(false);
  Run(5);
  // Written between steps, the new place must win over the one the body holds; otherwise the next
  // step would put the ball back at its old position.
  ball->transform().SetPosition(Vec3(10.0f, 2.0f, 0.0f));
  Run(1);
  EXPECT_NEAR(ball->GetComponent<Rigidbody>()->position().x, 10.0f, 1e-5f);
  EXPECT_NEAR(ball->transform().position().y, 2.0f, 1e-5f);
}

TEST_F(RigidbodyTest, ChildBodiesAreWrittenAfterTheirParents) {
  // Two dynamic bodies, one under the other in the hierarchy, fall together.
  GameObject* parent = Box(Vec3(0.0f, 5.0f, 0.0f), Vec3(1.0f), 1.0f, 0, "parent");
  GameObject* child = world->CreateGameObject("child", &parent->transform());
  child->transform().SetLocalPosition(Vec3(3.0f, 0.0f, 0.0f));
  child->AddComponent<Rigidbody>();
  child->AddComponent<BoxCollider>();
  Run(30);
  const float fallen = 5.0f - parent->transform().position().y;
  EXPECT_GT(fallen, 1.0f);
  // Both bodies fall alike, so their heights must stay equal. If the child were written first, the
  // later write to the parent would carry it along and add the parent's fall a second time.
  EXPECT_NEAR(child->transform().position().y, parent->transform().position().y, 1e-4f);
  EXPECT_NEAR(child->transform().position().x, 3.0f, 1e-4f);
}

TEST_F(RigidbodyTest, ABodyMovedUnderAnotherIsWrittenAfterItsNewParent) {
  // The child exists first, so only a fresh look at the tree puts it after its parent.
  GameObject* child = Box(Vec3(3.0f, 5.0f, 0.0f), Vec3(1.0f), 1.0f, 0, "child");
  GameObject* parent = Box(Vec3(0.0f, 5.0f, 0.0f), Vec3(1.0f), 1.0f, 0, "parent");
  Run(5);
  // The order of writing used in the five steps so far no longer fits the tree after this.
  child->transform().SetParent(&parent->transform());
  Run(30);
  EXPECT_GT(5.0f - parent->transform().position().y, 1.0f);
  EXPECT_NEAR(child->transform().position().y, parent->transform().position().y, 1e-4f);
}

// Everything that moves, bit for bit.
std::vector<float> Snapshot(World& world) {
  std::vector<float> out;
  // Six numbers per body. Comparing two snapshots relies on the bodies being listed in the same
  // order in both runs.
  for (Rigidbody* b : world.FindObjectsOfType<Rigidbody>()) {
    const Vec3 p = b->position();
    const Vec3 v = b->velocity();
    out.insert(out.end(), {p.x, p.y, v.x, v.y, b->angularVelocity().z, glm::eulerAngles(b->rotation()).z});
  }
  return out;
}

class DeterminismTest : public PhysicsTestWorld {
 protected:
  void BuildScene() {
    Ground(0.0f);
    // Six boxes start 0.1 apart in height, each shifted 0.1 sideways and a little heavier than the
    // one below, so they drop onto each other and give the solver many contacts.
    for (int i = 0; i < 6; ++i) {
      Box(Vec3(0.1f * static_cast<float>(i), 1.0f + 1.1f * static_cast<float>(i), 0.0f), Vec3(1.0f), 1.0f + 0.1f * i);
    }
    GameObject* previous = Ball(Vec3(-3.0f, 6.0f, 0.0f), 0.3f);
    for (int i = 1; i < 5; ++i) {
      GameObject* link = Box(Vec3(-3.0f + 0.6f * static_cast<float>(i), 6.0f, 0.0f), Vec3(0.6f, 0.1f, 1.0f), 0.3f);
      auto* hinge = link->AddComponent<HingeJoint>();
      hinge->SetConnectedBody(previous->GetComponent<Rigidbody>());
      // The anchor is the link's left end, halfway between neighbouring links. For the first link
      // that is x = -2.4 - 0.3 = -2.7, the right edge of the ball.
      hinge->SetAnchor(Vec3(-0.3f, 0.0f, 0.0f));
      hinge->SetUseSpring(true);
      hinge->SetSpring({200.0f, 2.0f, 20.0f});
      previous = link;
    }
  }
};

TEST_F(DeterminismTest, SameSceneSteppedTwiceGivesIdenticalResults) {
  std::vector<std::vector<float>> first, second;
  for (auto* out : {&first, &second}) {
    world = std::make_unique<World>();
    BuildScene();
    for (int i = 0; i < 240; ++i) {
      Run(1);
      out->push_back(Snapshot(*world));
    }
  }
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t step = 0; step < first.size(); ++step) {
    ASSERT_EQ(first[step].size(), second[step].size());
    // Comparing bytes leaves no tolerance and even tells 0 from -0. The size check before it keeps
    // the comparison within both vectors.
    ASSERT_EQ(std::memcmp(first[step].data(), second[step].data(), first[step].size() * sizeof(float)), 0)
        << "diverged at step " << step;
  }
  // Guards against a scene that never moved, which would pass the comparison without proving
  // anything.
  EXPECT_NE(first.front(), first.back());  // something did move
}

}  // namespace
}  // namespace bf::test
