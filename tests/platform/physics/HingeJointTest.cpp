/*
 * Hangs light limbs and a wheel on hinge joints and checks springs, limits and motors after
 * stepping the physics world. The fixtures build the bodies and hand back the hinge; each test
 * then switches on the feature it needs and runs for a fixed number of steps. Angles and speeds
 * are in degrees, start at zero in the pose the limb is built in, and count counterclockwise as
 * positive about the default axis. A case that needs a clean start replaces the whole world before
 * building its parts.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsTestWorld.h"
#include "platform/physics/HingeJoint.h"

namespace bf::test {
namespace {

class HingeJointTest : public PhysicsTestWorld {
 protected:
  // A light limb (0.5 long, lying along +x) hinged at its left end to a fixed
  // upper part; gravity pulls it down.
  HingeJoint* Limb(float mass = 0.5f) {
    GameObject* upper = world->CreateGameObject("upper");
    upper->transform().SetPosition(Vec3(-0.25f, 2.0f, 0.0f));
    // Kinematic, so neither gravity nor the pull of the limb can move the part the limb hangs
    // from.
    upper->AddComponent<Rigidbody>()->SetIsKinematic(true);
    upper->AddComponent<BoxCollider>()->SetSize(Vec3(0.5f, 0.1f, 1.0f));
    limb = world->CreateGameObject("limb");
    limb->transform().SetPosition(Vec3(0.25f, 2.0f, 0.0f));
    limb->AddComponent<Rigidbody>()->SetMass(mass);
    limb->AddComponent<BoxCollider>()->SetSize(Vec3(0.5f, 0.08f, 1.0f));
    auto* hinge = limb->AddComponent<HingeJoint>();
    hinge->SetConnectedBody(upper->GetComponent<Rigidbody>());
    // The anchor is in the limb's own space. From its centre at x = 0.25 it lands at world (0, 2),
    // where the two parts meet.
    hinge->SetAnchor(Vec3(-0.25f, 0.0f, 0.0f));
    return hinge;
  }
  // Set by Limb() for tests that also look at the position. It dangles once the world is replaced,
  // until Limb() is called again.
  GameObject* limb = nullptr;
};

TEST_F(HingeJointTest, WithoutASpringTheLimbFallsAway) {
  HingeJoint* hinge = Limb();
  Run(15);
  EXPECT_LT(hinge->angle(), -30.0f);  // clockwise, under gravity
}

TEST_F(HingeJointTest, StiffSpringHoldsALightPartsPose) {
  struct Case {
    float target;
  };
  for (const Case c : {Case{0.0f}, Case{30.0f}, Case{-45.0f}}) {
    SCOPED_TRACE(c.target);
    // A fresh world drops the previous case's bodies, so each target starts from angle 0. It must
    // come before Limb(), which builds into the current world.
    world = std::make_unique<World>();
    HingeJoint* hinge = Limb(0.3f);
    hinge->SetUseSpring(true);
    hinge->SetSpring({5000.0f, 10.0f, c.target});
    float worst = 0.0f;
    for (int i = 0; i < 180; ++i) {
      Run(1);
      // The first 60 steps are left for swinging into place; the worst error is taken over the
      // remaining 120, so a late wobble counts too.
      if (i >= 60) worst = std::max(worst, std::abs(hinge->angle() - c.target));
    }
    EXPECT_LT(worst, 2.0f);
    EXPECT_LT(std::abs(hinge->velocity()), 5.0f);  // held still, not ringing
  }
}

TEST_F(HingeJointTest, SoftSpringSwingsTheLimbThroughATwoStepSequence) {
  HingeJoint* hinge = Limb(0.5f);
  hinge->SetUseSpring(true);
  const float targets[2] = {60.0f, -30.0f};
  for (int round = 0; round < 4; ++round) {
    const float target = targets[round % 2];
    hinge->SetSpring({35.0f, 0.0f, target});
    // Read before stepping, because the last check compares the remaining distance with the whole
    // way. From 60 to -30 that allows 0.25 * 90 + 1 = 23.5 degrees.
    const float start = hinge->angle();
    Run(30);  // half a second per step of the sequence
    SCOPED_TRACE(round);
    EXPECT_NEAR(hinge->angle(), target, 8.0f);
    // It really travelled: most of the way from where it was.
    EXPECT_LT(std::abs(hinge->angle() - target), 0.25f * std::abs(start - target) + 1.0f);
  }
}

TEST_F(HingeJointTest, SpringTargetReadsInTheAxisDirection) {
  HingeJoint* hinge = Limb(0.3f);
  hinge->SetAxis(Vec3(0.0f, 0.0f, -1.0f));
  hinge->SetUseSpring(true);
  hinge->SetSpring({5000.0f, 10.0f, 30.0f});
  // The limb's centre lies 0.25 from the hinge, so a 30 degree turn lowers it by 0.25 * sin 30 =
  // 0.125, just more than the 0.1 asked for below.
  Run(90);
  EXPECT_NEAR(hinge->angle(), 30.0f, 2.0f);
  // About -z, +30 degrees turns the limb clockwise: its far end goes down.
  EXPECT_LT(limb->transform().position().y, 2.0f - 0.1f);
}

TEST_F(HingeJointTest, LimitsStopTheSwing) {
  HingeJoint* hinge = Limb();
  hinge->SetUseLimits(true);
  hinge->SetLimits({-20.0f, 20.0f});
  // Gravity swings the limb down until it rests against the lower limit, and keeps it pressed
  // there.
  Run(120);
  EXPECT_NEAR(hinge->angle(), -20.0f, 1.5f);
}

class WheelTest : public PhysicsTestWorld {
 protected:
  HingeJoint* Wheel() {
    GameObject* wheel = world->CreateGameObject("wheel");
    wheel->transform().SetPosition(Vec3(0.0f, 3.0f, 0.0f));
    wheel->AddComponent<Rigidbody>()->SetMass(2.0f);
    wheel->AddComponent<SphereCollider>()->SetRadius(0.5f);
    return wheel->AddComponent<HingeJoint>();  // to the world, at the wheel's centre
  }
};

TEST_F(WheelTest, MotorDrivesTheWheelAtItsTargetSpeed) {
  HingeJoint* hinge = Wheel();
  hinge->SetUseMotor(true);
  hinge->SetMotor({50.0f, -720.0f, false});
  Run(60);
  EXPECT_NEAR(hinge->velocity(), -720.0f, 720.0f * 0.01f);
  // The body reports radians: -720 degrees per second times 0.0174533 is about -12.57.
  EXPECT_NEAR(hinge->gameObject().GetComponent<Rigidbody>()->angularVelocity().z, -720.0f * 0.0174533f, 0.15f);
}

TEST_F(WheelTest, FreeSpinDrivesButNeverBrakes) {
  struct Case {
    bool freeSpin;
    float expected;
  };
  for (const Case c : {Case{true, 1000.0f}, Case{false, 360.0f}}) {
    SCOPED_TRACE(c.freeSpin);
    world = std::make_unique<World>();
    HingeJoint* hinge = Wheel();
    auto* body = hinge->gameObject().GetComponent<Rigidbody>();
    // Without this the wheel would lose speed by itself, and the free-spin case could not show
    // that the motor leaves it alone.
    body->SetAngularDrag(0.0f);
    Run(1);
    body->SetAngularVelocity(Vec3(0.0f, 0.0f, 1000.0f * 0.0174533f));
    hinge->SetUseMotor(true);
    // The wheel already turns at 1000, faster than the target of 360. Free spin lets it keep that
    // speed, while a plain motor brakes it down to the target.
    hinge->SetMotor({50.0f, 360.0f, c.freeSpin});
    Run(60);
    EXPECT_NEAR(hinge->velocity(), c.expected, c.expected * 0.02f);
  }
}

}  // namespace
}  // namespace bf::test
