/*
 * Checks how a vehicle launches, drives, pushes, tracks its wheels and records its speed, by
 * stepping a physics world and reading the results from the bodies. The usual path is to build a
 * vehicle, adjust its settings, launch it with AddForce and then step. Forces are not read
 * directly: Shares turns the velocity change of a step into a fraction of a known force, and
 * ExpectShares compares the series with a list. That only works while nothing else moves the body,
 * so the tests that measure shares switch gravity off and detach the drive body or the push body.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "VehicleRig.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Rigidbody.h"
#include "profile/MissionGoal.h"
#include "vehicle/Vehicle.h"
#include "vehicle/VehicalWheel.h"
#include "vehicle/VehiclePart.h"

namespace bf::test {
namespace {

class VehicleTest : public VehicleRig {
 protected:
  // Share of `force` the body received in each of the next `steps` physics
  // steps, read from its change of velocity.
  std::vector<float> Shares(Rigidbody& body, float force, int steps) {
    std::vector<float> shares;
    for (int i = 0; i < steps; ++i) {
      // Copied before the step, because the share comes from the difference across exactly one
      // step.
      const Vec3 before = body.velocity();
      Step();
      // Mass times velocity change is the impulse, and dividing by kStep * force leaves the
      // fraction: 72 N on a body measured against 240 N gives 0.3. The length drops the direction,
      // so a force pointing backwards would read the same.
      shares.push_back(glm::length(body.velocity() - before) * body.mass() / (kStep * force));
    }
    return shares;
  }

  static void ExpectShares(const std::vector<float>& actual, const std::vector<float>& expected) {
    // A fatal check, so the loop below never indexes past the shorter list. It leaves only this
    // helper; the calling test carries on.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 2e-3) << "step " << i;
  }
};

// While ramping, step i (from 0) expects bar * (startAbc + 1 + i) / ramp length. With bar 0.5,
// length 10 and startAbc 1 that is 0.5 * 2 / 10 = 0.1, then 0.15, and so on. The last entries jump
// to the larger of bar and 0.8.
struct RampCase {
  float frame;  // the authored ramp length, physics steps
  float bar;
  // Expected counter right after AddForce, before any step: bar times a fifth of the ramp length,
  // so 1.0 with 10 gives 2 and 0.5 with 10 gives 1.
  float startAbc;
  std::vector<float> shares;  // _amount x f in each step
};

TEST_F(VehicleTest, DriveForceRampsUpAndNeverEndsBelowEightTenths) {
  NoGravity();
  const RampCase cases[] = {
      {10.0f, 1.0f, 2.0f, {0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 1.0f, 1.0f}},
      {10.0f, 0.0f, 0.0f, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.8f, 0.8f}},
      {10.0f, 0.5f, 1.0f, {0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.35f, 0.8f, 0.8f}},
      {5.0f, 1.0f, 1.0f, {0.4f, 0.6f, 0.8f, 1.0f}},
      {0.0f, 1.0f, 2.0f, {0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 1.0f, 1.0f}},  // not positive: a ramp of 10
  };
  float y = 0.0f;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "bar " << c.bar << ", _Frame " << c.frame);
    // Earlier vehicles stay in the world and keep driving, so each new one is placed 10 units
    // higher.
    Vehicle* vehicle = MakeVehicle(Vec3(0.0f, y += 10.0f, 0.0f), 4.0f);
    // Without a push body the launch push cannot add to the drive force being measured.
    vehicle->settings._pushBody = nullptr;
    vehicle->settings._MoveForce = Vec2(240.0f, 0.0f);
    vehicle->settings._Frame = c.frame;
    Step();
    vehicle->AddForce(c.bar);
    EXPECT_FLOAT_EQ(vehicle->abc, c.startAbc);
    ExpectShares(Shares(*vehicle->settings._MoveBody, 240.0f, static_cast<int>(c.shares.size())), c.shares);
    EXPECT_FLOAT_EQ(vehicle->_amount, std::max(c.bar, 0.8f));
    EXPECT_EQ(vehicle->settings._Frame, c.frame) << "the authored value stays as authored";
  }
}

TEST_F(VehicleTest, NothingDrivesBeforeTheLaunchAndPartsWaitKinematic) {
  NoGravity();
  Vehicle* vehicle = MakeVehicle(Vec3(0.0f), 4.0f);
  vehicle->settings._MoveForce = Vec2(240.0f, 0.0f);
  Step(5);
  Rigidbody* body = vehicle->settings._MoveBody.Get();
  EXPECT_TRUE(body->isKinematic());
  EXPECT_EQ(body->velocity().x, 0.0f);
  vehicle->AddForce(1.0f);
  // Checked before the next step: the launch itself releases the body.
  EXPECT_FALSE(body->isKinematic());
  Step();
  EXPECT_GT(body->velocity().x, 0.0f);
}

TEST_F(VehicleTest, DriveForceActsAlongTheMoveBodysOwnAxes) {
  NoGravity();
  Vehicle* vehicle = MakeVehicle(Vec3(0.0f), 4.0f);
  vehicle->settings._pushBody = nullptr;
  vehicle->settings._MoveForce = Vec2(240.0f, 0.0f);
  // A quarter turn about Z points the body's own x axis along world y, so a force set on x must
  // show up as velocity on y only.
  Chassis(*vehicle).transform().SetRotation(QuatFromZ(90.0f));
  Step();
  vehicle->AddForce(1.0f);
  Step(3);
  const Vec3 v = vehicle->settings._MoveBody->velocity();
  EXPECT_NEAR(v.x, 0.0f, 1e-3f);
  // 0.3 + 0.4 + 0.5 of 240 N for one step each on 4 kg.
  EXPECT_NEAR(v.y, 1.2f * 240.0f * kStep / 4.0f, 1e-3f);
}

TEST_F(VehicleTest, LosingADrivenWheelEndsTheDriveUnlessTheVehicleKeepsIt) {
  NoGravity();
  for (bool keepDriving : {false, true}) {
    SCOPED_TRACE(keepDriving);
    Vehicle* vehicle = MakeVehicle(Vec3(0.0f, keepDriving ? 20.0f : 0.0f, 0.0f), 4.0f);
    GameObject& chassis = Chassis(*vehicle);
    // A wheel without motor still counts as a driven wheel once launched.
    VehicalWheel* wheel = MakeWheel("Wheel", &vehicle->transform(), chassis,
                                    chassis.transform().position() + Vec3(-0.8f, -0.6f, 0.0f), 0.3f, 1.0f, 0.0f, 1e6f);
    vehicle->settings._pushBody = nullptr;
    vehicle->settings._MoveForce = Vec2(240.0f, 0.0f);
    vehicle->settings._isUseMoveForce = keepDriving;
    Step();
    vehicle->AddForce(1.0f);
    ASSERT_EQ(vehicle->_torquedWheels.size(), 1u);
    // Eight steps outlast the ramp, which reaches full drive in the sixth, so the shares measured
    // later are plainly 1 or 0.
    Step(8);
    ASSERT_TRUE(vehicle->CheckHaveWheel());
    // A tiny limit makes the ordinary joint load of the next step enough to break the wheel off.
    wheel->_hingeJoint->SetBreakForce(1e-3f);
    Step();
    ASSERT_TRUE(wheel->_IsBroken);
    EXPECT_FALSE(vehicle->CheckHaveWheel());
    Rigidbody& body = *vehicle->settings._MoveBody;
    ExpectShares(Shares(body, 240.0f, 3), std::vector<float>(3, keepDriving ? 1.0f : 0.0f));
  }
}

TEST_F(VehicleTest, CheckHaveWheelCountsMissingAndBrokenWheels) {
  Vehicle* vehicle = MakeVehicle(Vec3(0.0f), 4.0f);
  EXPECT_TRUE(vehicle->CheckHaveWheel()) << "no driven wheel at all";
  auto* a = world.CreateGameObject("A", &vehicle->transform())->AddComponent<VehicalWheel>();
  auto* b = world.CreateGameObject("B", &vehicle->transform())->AddComponent<VehicalWheel>();
  // Filling the list by hand tests the check alone, without a launch or joints.
  vehicle->_torquedWheels = {a, b};
  EXPECT_TRUE(vehicle->CheckHaveWheel());
  b->_IsBroken = true;
  EXPECT_FALSE(vehicle->CheckHaveWheel());
  // Repaired again, so the last check can fail only because of the destroyed wheel.
  b->_IsBroken = false;
  world.Destroy(&a->gameObject());
  Step();
  EXPECT_FALSE(vehicle->CheckHaveWheel()) << "a destroyed wheel counts as missing";
}

TEST_F(VehicleTest, LaunchStartsEveryActiveWheelWithAJitteredShareOfMaxTorque) {
  NoGravity();
  Vehicle* vehicle = MakeVehicle(Vec3(0.0f), 4.0f);
  GameObject& chassis = Chassis(*vehicle);
  const Vec3 at = chassis.transform().position();
  Transform* root = &vehicle->transform();
  VehicalWheel* back = MakeWheel("Back", root, chassis, at + Vec3(-0.8f, -0.6f, 0), 0.3f, 1, 2.0f, 1e6f);
  VehicalWheel* idle = MakeWheel("Idle", root, chassis, at + Vec3(0.8f, -0.6f, 0), 0.3f, 1, 0.0f, 1e6f);
  VehicalWheel* off = MakeWheel("Off", root, chassis, at + Vec3(0.0f, -0.6f, 0), 0.3f, 1, 2.0f, 1e6f);
  off->gameObject().SetActive(false);
  vehicle->settings._MaxTorque = 100.0f;
  vehicle->settings._Speed = 5.0f;
  Step();
  for (float bar : {0.0f, 1.0f, 3.0f}) {
    SCOPED_TRACE(bar);
    // Emptied so that the size check counts only the wheels started by this launch.
    vehicle->_torquedWheels.clear();
    vehicle->AddForce(bar);
    ASSERT_EQ(vehicle->_torquedWheels.size(), 2u) << "inactive wheels are not started";
    EXPECT_EQ(vehicle->_torquedWheels[0].Get(), back);
    EXPECT_EQ(vehicle->_torquedWheels[1].Get(), idle);
    // Bar 0 still gives a quarter of the torque, and bar 3 is capped to the same full share as bar
    // 1.
    const float share = 0.25f + 0.75f * std::min(bar, 1.0f);
    const JointMotor motor = back->_hingeJoint->motor();
    EXPECT_TRUE(back->_hingeJoint->useMotor());
    // The jitter is up to 10 percent either way, so only a range can be checked: 45 to 55 for bar
    // 0 and 180 to 220 for bar 1.
    EXPECT_GE(motor.force, 2.0f * 0.9f * share * 100.0f - 1e-3f);
    EXPECT_LE(motor.force, 2.0f * 1.1f * share * 100.0f + 1e-3f);
    // The target speed does not depend on the bar; it stays at 60 times _Speed, negated.
    EXPECT_FLOAT_EQ(motor.targetVelocity, -300.0f);
    EXPECT_TRUE(motor.freeSpin);
    EXPECT_FALSE(idle->_hingeJoint->useMotor()) << "a wheel with no torque gets no motor";
  }
}

TEST_F(VehicleTest, SpeedUpPushesFadeOutAndDoNotOverlap) {
  NoGravity();
  Vehicle* vehicle = MakeVehicle(Vec3(0.0f), 2.0f);
  vehicle->settings._MoveBody = nullptr;
  vehicle->settings._MoveForce = Vec2(300.0f, 0.0f);  // speed-up pushes use a third of it
  vehicle->settings._PushBodyForce = Vec2(0.0f, 0.0f);
  Step();
  vehicle->AddForce(1.0f);
  EXPECT_FALSE(vehicle->PushForceecec) << "the launch push takes no guard";
  // The launch push holds its body for eleven steps, the waiting one included, so twelve let it
  // run out before the speed-up pushes are measured.
  Step(12);
  Rigidbody& body = *vehicle->settings._pushBody;
  ASSERT_NEAR(body.velocity().x, 0.0f, 1e-6f);

  // A third of the 300 N drive force is 100 N, the reference for the shares below.
  vehicle->PushForce(4, 0.0f);
  const RoutineHandle first = vehicle->PushForceecec;
  ASSERT_TRUE(first);
  vehicle->PushForce(4, 0.0f);
  EXPECT_EQ(vehicle->PushForceecec.id, first.id) << "a request during a push is ignored";
  // One frame of waiting, then 1, 3/4, 1/2, 1/4 of the push, then nothing.
  ExpectShares(Shares(body, 100.0f, 7), {0.0f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f, 0.0f});
  EXPECT_FALSE(vehicle->PushForceecec) << "the guard clears when the push ends";
  vehicle->PushForce(2, 0.0f);
  EXPECT_TRUE(vehicle->PushForceecec);
  ExpectShares(Shares(body, 100.0f, 4), {0.0f, 1.0f, 0.5f, 0.0f});
}

TEST_F(VehicleTest, LaunchPushFadesOverTenStepsAndScalesWithTheBar) {
  NoGravity();
  Vehicle* vehicle = MakeVehicle(Vec3(0.0f), 2.0f);
  vehicle->settings._MoveBody = nullptr;
  vehicle->settings._PushBodyForce = Vec2(500.0f, 0.0f);
  Step();
  vehicle->AddForce(0.5f);
  std::vector<float> expected{0.0f};
  // Gives 0.5, 0.45, 0.4 and so on down to 0.05; the zero before it is the waiting step and the
  // one after it shows that the push has ended.
  for (int i = 0; i < 10; ++i) expected.push_back(0.5f * (1.0f - i / 10.0f));
  expected.push_back(0.0f);
  ExpectShares(Shares(*vehicle->settings._pushBody, 500.0f, 12), expected);
}

TEST_F(VehicleTest, PushEndsWhenThePushBodyIsGone) {
  NoGravity();
  Vehicle* vehicle = MakeVehicle(Vec3(0.0f), 2.0f);
  vehicle->settings._MoveBody = nullptr;
  Step();
  // Twenty steps are far more than the five that follow, so the guard can clear only because the
  // body was lost.
  vehicle->PushForce(20, 0.0f);
  Step(3);
  world.Destroy(&Chassis(*vehicle));
  Step(2);
  EXPECT_FALSE(vehicle->PushForceecec);
}

// Only the goal type varies between cases; the other answers are fixed. The test changes it while
// installed, so the object must outlive the steps.
class GoalStandIn final : public MissionGoal {
 public:
  std::optional<GoalType> goal;
  std::optional<GoalType> CurrentGoal() const override { return goal; }
  float GoalValue() const override { return 10.0f; }
  std::string BonePart() const override { return {}; }
  float Progress() const override { return 0.0f; }
  void AddProgress(float) override {}
};

TEST_F(VehicleTest, VelocityMissionKeepsTheBestWholeSpeedOnlyForAVelocityGoal) {
  NoGravity();
  GoalStandIn goal;
  InstallMissionGoal(*world.CreateGameObject("Missions"), goal);
  Vehicle* vehicle = MakeVehicle(Vec3(0.0f), 4.0f);
  vehicle->settings._pushBody = nullptr;
  // With no drive force and no push body, the velocity set in each case is the one the vehicle
  // sees.
  vehicle->settings._MoveForce = Vec2(0.0f);
  Step();
  vehicle->AddForce(1.0f);
  Rigidbody& body = *vehicle->settings._MoveBody;

  struct Case {
    std::optional<GoalType> goal;
    bool showcase;
    float speed;
    int record;
  };
  // The order matters, because the record carries over: the first three cases must leave it at 0,
  // 7.9 then sets 7, and only 12.5 raises it again.
  const Case cases[] = {
      {std::nullopt, false, 7.9f, 0},         // no mission
      {GoalType::Score, false, 7.9f, 0},      // another goal
      {GoalType::Velocity, true, 7.9f, 0},    // the showcase never counts
      {GoalType::Velocity, false, 7.9f, 7},   // truncated toward zero
      {GoalType::Velocity, false, 5.0f, 7},   // slower keeps the best
      {GoalType::Velocity, false, -12.0f, 7}, // backwards is not faster
      {GoalType::Velocity, false, 12.5f, 12},
  };
  for (const auto& c : cases) {
    goal.goal = c.goal;
    run.showcase = c.showcase;
    body.SetVelocity(Vec3(c.speed, 0.0f, 0.0f));
    Step();
    EXPECT_EQ(run.vehicleMission, c.record) << "speed " << c.speed;
  }
}

}  // namespace
}  // namespace bf::test
