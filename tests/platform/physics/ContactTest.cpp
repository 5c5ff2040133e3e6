/*
 * Drops and pushes bodies through a stepped physics world and checks the contact events they
 * raise. A Listener on each object of interest logs its callbacks with their kind, step number and
 * contact data, and the tests query that log after running whole steps. Events are checked from
 * both sides of a pair where direction matters, since each side sees velocities and normals from
 * its own point of view. Counting stays against step numbers shows that no step is skipped or
 * reported twice.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsTestWorld.h"

namespace bf::test {
namespace {

using ContactTest = PhysicsTestWorld;

TEST_F(ContactTest, EnterCarriesThePreImpactSpeedOfADroppedBody) {
  GameObject* ground = Ground(0.0f);
  auto* groundEars = ground->AddComponent<Listener>();
  const float height = 3.0f;  // of the ball's bottom above the ground
  GameObject* ball = Ball(Vec3(0.0f, height + 0.5f, 0.0f));
  auto* ears = ball->AddComponent<Listener>();
  Run(120);

  const auto* enter = ears->First("enter");
  ASSERT_NE(enter, nullptr);
  // Free fall over 3 units gives sqrt(2 * 9.81 * 3), about 7.67. The event must carry this speed
  // from before the solver stopped the ball, not the near-zero one after it.
  const float expected = std::sqrt(2.0f * 9.81f * height);
  // Seen from the ball: the ground's velocity minus its own, so pointing up.
  EXPECT_NEAR(enter->relativeVelocity.y, expected, expected * 0.03f);
  EXPECT_NEAR(enter->relativeVelocity.x, 0.0f, 1e-4f);
  EXPECT_EQ(enter->other, ground);
  ASSERT_FALSE(enter->contacts.empty());
  EXPECT_NEAR(enter->contacts[0].normal.y, 1.0f, 1e-4f);  // from the ground toward the ball
  EXPECT_NEAR(enter->contacts[0].point.y, 0.0f, 0.05f);

  const auto* other = groundEars->First("enter");
  ASSERT_NE(other, nullptr);
  // The ground sees the same hit mirrored: the ball comes down at it, and the normal points away
  // from the ball.
  EXPECT_NEAR(other->relativeVelocity.y, -expected, expected * 0.03f);
  EXPECT_NEAR(other->contacts[0].normal.y, -1.0f, 1e-4f);
  EXPECT_EQ(other->other, ball);
  EXPECT_EQ(ears->Count("enter"), 1);  // the ball settles without leaving
}

TEST_F(ContactTest, StayComesEveryStepWhileTouchingAndExitOnce) {
  Ground(0.0f);
  // Half a unit high at its centre, the unit box starts with its bottom exactly on the ground, so
  // contact begins without a drop.
  GameObject* box = Box(Vec3(0.0f, 0.5f, 0.0f), Vec3(1.0f), 1.0f);
  auto* ears = box->AddComponent<Listener>();
  Run(30);
  ASSERT_EQ(ears->Count("enter"), 1);
  const long long enteredAt = ears->First("enter")->step;
  // Steps are numbered from zero, so the last one run is the count minus one. The entering step
  // raises no stay: entered at step 0 and run for 30 steps, the box would log 29.
  const long long last = world->time().physicsStepCount - 1;
  EXPECT_EQ(ears->Count("stay"), last - enteredAt);
  for (const auto& e : ears->entries) {
    if (e.kind == "stay") {
      EXPECT_FALSE(e.contacts.empty());
    }
  }
  EXPECT_EQ(ears->Count("exit"), 0);

  // At 20 units per second the box is still high in the air after 20 steps, so it cannot land
  // again and add a second enter.
  box->GetComponent<Rigidbody>()->SetVelocity(Vec3(0.0f, 20.0f, 0.0f));
  Run(20);
  EXPECT_EQ(ears->Count("exit"), 1);
  const long long exitAt = ears->First("exit")->step;
  for (const auto& e : ears->entries) {
    if (e.kind == "stay") {
      EXPECT_LT(e.step, exitAt);
    }
  }
}

TEST_F(ContactTest, AGroundLineOfManySegmentsIsOnePair) {
  GameObject* ground = world->CreateGameObject("line");
  // Five points make four segments. The box spans -0.5 to 0.5 and so rests on all four, yet they
  // belong to one collider and must count as one pair.
  ground->AddComponent<EdgeCollider>()->SetPoints({{-5, 0}, {-0.25f, 0}, {0.0f, 0}, {0.25f, 0}, {5, 0}});
  GameObject* box = Box(Vec3(0.0f, 2.0f, 0.0f), Vec3(1.0f), 1.0f);
  auto* ears = box->AddComponent<Listener>();
  Run(90);
  EXPECT_EQ(ears->Count("enter"), 1);
  EXPECT_EQ(ears->Count("exit"), 0);
  EXPECT_NEAR(box->transform().position().y, 0.5f, 0.03f);
  // One stay per step, carrying the points of every touching segment.
  EXPECT_EQ(ears->Count("stay"), world->time().physicsStepCount - 1 - ears->First("enter")->step);
}

TEST_F(ContactTest, TriggerReportsEnterStayExitAndPushesNothing) {
  GameObject* zone = world->CreateGameObject("zone");
  zone->transform().SetPosition(Vec3(0.0f, 5.0f, 0.0f));
  auto* zoneBox = zone->AddComponent<BoxCollider>();
  // The zone reaches from y = 4 to y = 6, across the ball's path.
  zoneBox->SetSize(Vec3(4.0f, 2.0f, 1.0f));
  zoneBox->SetIsTrigger(true);
  auto* zoneEars = zone->AddComponent<Listener>();
  GameObject* ball = Ball(Vec3(0.0f, 8.0f, 0.0f), 0.25f);
  // Without gravity the ball keeps its speed, which makes the time inside the zone predictable and
  // lets the last check show that the zone did not slow it.
  ball->GetComponent<Rigidbody>()->SetUseGravity(false);
  ball->GetComponent<Rigidbody>()->SetVelocity(Vec3(0.0f, -6.0f, 0.0f));
  auto* ballEars = ball->AddComponent<Listener>();
  Run(120);

  for (const Listener* ears : {zoneEars, ballEars}) {
    EXPECT_EQ(ears->Count("triggerEnter"), 1);
    EXPECT_EQ(ears->Count("triggerExit"), 1);
    EXPECT_EQ(ears->Count("enter"), 0);
    const long long in = ears->First("triggerEnter")->step;
    const long long out = ears->First("triggerExit")->step;
    // About (2 + 0.5) / 6 seconds inside, a stay every step in between.
    EXPECT_NEAR(static_cast<double>(out - in), 2.5 / 6.0 * 60.0, 2.0);
    // With about 25 steps between enter and exit there are about 24 stays, as neither end step
    // counts as one.
    EXPECT_EQ(ears->Count("triggerStay"), out - in - 1);
  }
  EXPECT_EQ(zoneEars->First("triggerEnter")->other, ball);
  EXPECT_EQ(ballEars->First("triggerEnter")->other, zone);
  EXPECT_NEAR(ball->GetComponent<Rigidbody>()->velocity().y, -6.0f, 1e-4f);
}

TEST_F(ContactTest, ChildColliderReportsToItsObjectAndToTheBodyAbove) {
  Ground(0.0f);
  GameObject* body = world->CreateGameObject("body");
  body->transform().SetPosition(Vec3(0.0f, 3.0f, 0.0f));
  body->AddComponent<Rigidbody>();
  auto* bodyEars = body->AddComponent<Listener>();
  // The foot has a collider but no Rigidbody of its own, so its shape belongs to the body of its
  // parent.
  GameObject* foot = world->CreateGameObject("foot", &body->transform());
  foot->transform().SetLocalPosition(Vec3(0.0f, -1.0f, 0.0f));
  foot->AddComponent<SphereCollider>()->SetRadius(0.5f);
  auto* footEars = foot->AddComponent<Listener>();
  Run(120);
  EXPECT_EQ(footEars->Count("enter"), 1);
  EXPECT_EQ(bodyEars->Count("enter"), 1);
  // The foot carries the body down to the ground: the body rests 1.5 above it.
  EXPECT_NEAR(body->transform().position().y, 1.5f, 0.03f);
}

TEST_F(ContactTest, DisabledColliderLeavesTheWorldAndComesBack) {
  GameObject* ground = Ground(0.0f);
  GameObject* ball = Ball(Vec3(0.0f, 0.5f, 0.0f));
  Run(10);
  ground->GetComponent<BoxCollider>()->SetEnabled(false);
  Run(30);
  // Half a second without the ground lets the ball fall about 1.2 units below its resting height.
  EXPECT_LT(ball->transform().position().y, -0.5f);
  // The ball is lifted and stopped before the collider returns; otherwise it would still be below
  // the surface when the ground came back.
  ball->GetComponent<Rigidbody>()->SetPosition(Vec3(0.0f, 2.0f, 0.0f));
  ball->GetComponent<Rigidbody>()->SetVelocity(Vec3(0.0f));
  ground->GetComponent<BoxCollider>()->SetEnabled(true);
  Run(120);
  EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.03f);
}

}  // namespace
}  // namespace bf::test
