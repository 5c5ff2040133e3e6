/*
 * Covers two behaviours of a booster pad: pushing the vehicle of a part that enters its trigger,
 * and sending its tween along a list of points. The push is read as a gain in the push body's
 * speed, the walk from the values that LoopMove writes into the tween.
 */
#include <gtest/gtest.h>

#include "HazardTestKit.h"
#include "VehicleKit.h"
#include "hazards/SpeedBost.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/TweenPosition.h"
#include "vehicle/Vehicle.h"
#include "vehicle/VehiclePart.h"

namespace bf {
namespace {

SpeedBost* MakeBooster(World& world, const Vec3& at) {
  test::BoxSpec pad;
  pad.name = "booster";
  pad.position = at;
  pad.size = Vec2(2.0f, 2.0f);
  pad.kind = test::Kind::Static;
  pad.trigger = true;
  pad.layer = Layer::Trigger;
  return test::MakeBox(world, pad)->AddComponent<SpeedBost>();
}

struct BoostCase {
  bool broken;
  bool withPushBody;
  bool boosted;
};

class SpeedBostPush : public ::testing::TestWithParam<BoostCase> {};

TEST_P(SpeedBostPush, PushesTheVehicleOfAnUnbrokenPartForward) {
  test::TestWorld world;
  SpeedBost* booster = MakeBooster(world, Vec3(3.0f, 0.0f, 0.0f));
  booster->settings._force = 200.0f;
  test::OnePartVehicle car = test::MakeVehicle(world, Vec3(0.0f, 0.0f, 0.0f));
  car.pushBody->SetUseGravity(false);
  car.part->_IsBroken = GetParam().broken;
  // Empties the vehicle's own reference; car.pushBody still points at the body, so its speed can
  // be read.
  if (!GetParam().withPushBody) car.vehicle->settings._pushBody.Reset();
  car.pushBody->SetVelocity(Vec3(6.0f, 0.0f, 0.0f));
  // At 6 / 60 = 0.1 units per step the chassis front, at 0.5, reaches the pad's edge at x = 2
  // after about 15 steps, which leaves 25 for the ten steps of push.
  world.Steps(40);
  // Ten fading steps of 200 on a body of mass 1: 200 x 5.5 / 60, about 18 units per second more.
  if (GetParam().boosted) {
    // The factor 5.5 is the sum of the fading steps 1.0, 0.9 and so on down to 0.1.
    EXPECT_NEAR(car.pushBody->velocity().x, 6.0f + 200.0f * 5.5f / 60.0f, 0.5f);
  } else {
    EXPECT_NEAR(car.pushBody->velocity().x, 6.0f, 1e-3f);
  }
}

INSTANTIATE_TEST_SUITE_P(Parts, SpeedBostPush,
                         ::testing::Values(BoostCase{false, true, true}, BoostCase{true, true, false},
                                           BoostCase{false, false, false}));

TEST(SpeedBost, LoopMoveWalksThePathAndJumpsBackToItsStart) {
  test::TestWorld world;
  SpeedBost* booster = MakeBooster(world, Vec3(0.0f));
  auto* tween = booster->gameObject().AddComponent<TweenPosition>();
  tween->SetEnabled(false);
  booster->settings._TransMove = Ref<TweenPosition>(tween);
  for (float x : {0.0f, 4.0f, 8.0f}) {
    GameObject* point = world.CreateGameObject("point");
    point->transform().SetLocalPosition(Vec3(x, 1.0f, 0.0f));
    booster->settings.transforms.emplace_back(&point->transform());
  }
  std::vector<float> targets;
  for (int k = 0; k < 4; ++k) {
    // No frame runs between the calls, so the values come from LoopMove alone. The third call
    // finds the path used up and aims at point 1 again, and the fourth leaves i at 2.
    booster->LoopMove();
    targets.push_back(tween->to.x);
  }
  EXPECT_EQ(targets, (std::vector<float>{4.0f, 8.0f, 4.0f, 8.0f}));
  EXPECT_EQ(booster->i, 2);
  EXPECT_NEAR(tween->from.x, 0.0f, 1e-5f) << "after the last point it jumps back to point 0 and heads for point 1";
}

}  // namespace
}  // namespace bf
