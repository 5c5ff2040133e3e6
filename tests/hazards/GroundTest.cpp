/*
 * Checks how hard a landing must be to throw dust, and when a strip of ground pushes a vehicle.
 * The strength formula is first tested alone with plain numbers, then through real landings, where
 * the burst is read back from the lifetime of the single registered effect. The speed-up cases
 * place a one-part vehicle on a strip and vary the start of the run and the broken state of the
 * part.
 */
#include <gtest/gtest.h>

#include "HazardTestKit.h"
#include "VehicleKit.h"
#include "game/ParticleElement.h"
#include "hazards/Bomb.h"
#include "hazards/Ground.h"
#include "platform/physics/Rigidbody.h"
#include "support/OneEffectRegistry.h"
#include "vehicle/Vehicle.h"
#include "vehicle/VehiclePart.h"

namespace bf {
namespace {

struct StrengthCase {
  float relativeSpeed;
  float bodySpeed;
  float mass;
  bool bomb;
  float strength;  // negative: no dust
};

class GroundStrength : public ::testing::TestWithParam<StrengthCase> {};

// The two speeds are added and the fraction dropped before scaling. For 13.6 + 12.5 = 26.1 the
// result is 26 x 2.5 / 200 = 0.325; keeping the fraction would give 0.32625, well outside the
// tolerance.
TEST_P(GroundStrength, DustNeedsAWholeSpeedOfTheThreshold) {
  const StrengthCase& c = GetParam();
  Ground ground;
  const float got = ground.ImpactStrength(c.relativeSpeed, c.bodySpeed, c.mass, c.bomb);
  if (c.strength < 0.0f) {
    EXPECT_LT(got, 0.0f);
  } else {
    EXPECT_NEAR(got, c.strength, 1e-6f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Speeds, GroundStrength,
    ::testing::Values(StrengthCase{13.0f, 12.9f, 1.0f, false, -1.0f},      // 25.9: below 26
                      StrengthCase{13.0f, 13.0f, 2.0f, false, 0.325f},     // 26 x 2.5 / 200
                      StrengthCase{13.6f, 12.5f, 2.0f, false, 0.325f},     // 26.1 counts as 26
                      StrengthCase{13.0f, 13.0f, 2.0f, true, 0.0325f},     // a bomb: a tenth
                      StrengthCase{40.0f, 0.0f, 0.0f, false, 0.2f}));      // massless: 40 / 200

// A registry with one "dust" effect whose bursts can be read back.
struct DustWorld {
  DustWorld() {
    dust = test::MakeOneEffectRegistry(world, "dust");
    test::MakeGround(world, -20.0f, 20.0f);
  }
  // Drops a box of mass 1 onto the ground at `speed`; returns the lifetime factor of the burst (0: none).
  float Drop(float speed, bool bomb) {
    test::BoxSpec boxDesc;
    boxDesc.position = Vec3(0.0f, 0.6f, 0.0f);
    boxDesc.gravity = false;
    GameObject* box = test::MakeBox(world, boxDesc);
    // The trigger force is set far above what this landing can produce, so the bomb lands like a
    // plain box.
    if (bomb) box->AddComponent<Bomb>()->settings._triggerForce = 1e9f;
    test::BodyOf(box)->SetVelocity(Vec3(0.0f, -speed, 0.0f));
    // Cleared before each drop, so a value left by an earlier burst cannot be taken for a new one.
    dust->_lifeTime = 0.0f;
    world.Steps(3);
    // Removed so that the next drop meets bare ground.
    world.Destroy(box);
    world.Tick(test::kStep);
    return dust->_origLifeTime > 0.0f ? dust->_lifeTime / dust->_origLifeTime : 0.0f;
  }
  test::TestWorld world;
  ParticleElement* dust = nullptr;
};

// At speed 5 the sum of the speeds stays near 10, below the threshold of 26, while an impact at 40
// passes it by itself.
TEST(Ground, AHardLandingThrowsDustAndABombATenthOfIt) {
  DustWorld w;
  EXPECT_EQ(w.Drop(5.0f, false), 0.0f) << "a soft landing throws nothing";
  const float plain = w.Drop(40.0f, false);
  const float bomb = w.Drop(40.0f, true);
  EXPECT_GT(plain, 0.1f);
  EXPECT_NEAR(bomb, plain * 0.1f, plain * 1e-3f);
}

struct SpeedUpCase {
  bool started;
  bool broken;
  bool pushed;
};

class GroundSpeedUp : public ::testing::TestWithParam<SpeedUpCase> {};

TEST_P(GroundSpeedUp, PushesAnUnbrokenVehiclePartOnceTheRunHasStarted) {
  test::TestWorld world;
  test::RunEventsStandIn& run = world.run;
  GameObject* strip = test::MakeGround(world, -20.0f, 20.0f);
  auto* ground = strip->GetComponent<Ground>();
  ground->settings._UseSpeedUp = true;
  ground->settings.frame = 10;
  test::OnePartVehicle car = test::MakeVehicle(world, Vec3(0.0f, 0.3f, 0.0f));
  run.started = GetParam().started;
  car.part->_IsBroken = GetParam().broken;
  world.Steps(20);
  // Both sides are booleans, so one line covers the pushed case and the two that must stay below
  // 0.5.
  EXPECT_EQ(car.pushBody->velocity().x > 0.5f, GetParam().pushed) << "a push along +x, or none";
}

INSTANTIATE_TEST_SUITE_P(States, GroundSpeedUp,
                         ::testing::Values(SpeedUpCase{true, false, true}, SpeedUpCase{false, false, false},
                                           SpeedUpCase{true, true, false}));

}  // namespace
}  // namespace bf
