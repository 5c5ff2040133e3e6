/*
 * Runs bricks frozen by their constraints into a moving box and checks which of them let go. The
 * parameterised test stacks three bricks under a common parent and hits just the top one, so the
 * state of the lower two shows whether a release spreads through the wall. Each case pairs a
 * hitter layer with the expected outcome, with the brick's default layers or a mask set by the
 * case. The last test covers bricks that share no parent.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "HazardTestKit.h"
#include "hazards/BrickWall.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/Rigidbody.h"

namespace bf {
namespace {

struct HitCase {
  int hitterLayer;
  bool released;
  // The wall's releasing layers; 0 keeps the brick's own default.
  std::uint32_t releaseLayers = 0;
};

constexpr std::uint32_t kWithVehicles =
    Layer::MaskOf(Layer::Ground) | Layer::MaskOf(Layer::StickMan) | Layer::MaskOf(Layer::Vehicle);

class BrickWallHit : public ::testing::TestWithParam<HitCase> {};

// Three held bricks stacked under one wall; a box on the given layer flies into the top one.
TEST_P(BrickWallHit, AHitFromAReleasingLayerBringsTheWholeWallDownAtOnce) {
  test::TestWorld world;
  GameObject* wall = world.CreateGameObject("wall");
  std::vector<BrickWall*> bricks;
  for (int i = 0; i < 3; ++i) {
    test::BoxSpec boxDesc;
    boxDesc.name = "brick";
    // Centres lie at 0.5, 1.52 and 2.54, which leaves gaps of 0.02 between bricks one unit high,
    // so they do not touch while held.
    boxDesc.position = Vec3(0.0f, 0.5f + 1.02f * static_cast<float>(i), 0.0f);
    boxDesc.layer = Layer::Hazard;
    GameObject* brick = test::MakeBox(world, boxDesc, &wall->transform());
    test::BodyOf(brick)->SetConstraints(RigidbodyConstraints::FreezeAll);
    bricks.push_back(brick->AddComponent<BrickWall>());
    if (GetParam().releaseLayers != 0) bricks.back()->releaseLayers = GetParam().releaseLayers;
  }
  test::BoxSpec hitter;
  // The same height as the top brick's centre. The gap of 2.25 between the facing sides takes
  // about 14 of the 30 steps at speed 10.
  hitter.position = Vec3(-3.0f, 2.54f, 0.0f);
  hitter.size = Vec2(0.5f, 0.5f);
  hitter.gravity = false;
  hitter.layer = GetParam().hitterLayer;
  test::BodyOf(test::MakeBox(world, hitter))->SetVelocity(Vec3(10.0f, 0.0f, 0.0f));
  world.Steps(30);
  for (BrickWall* brick : bricks) {
    EXPECT_EQ(brick->_isHit, GetParam().released);
    EXPECT_EQ(brick->_rigi->constraints(), GetParam().released ? 48 : RigidbodyConstraints::FreezeAll);
  }
  if (GetParam().released) {
    EXPECT_LT(bricks[0]->transform().position().y, 0.45f) << "released bricks fall";
  } else {
    EXPECT_NEAR(bricks[2]->transform().position().y, 0.5f + 2.04f, 1e-3f) << "held bricks stay put";
  }
}

INSTANTIATE_TEST_SUITE_P(Layers, BrickWallHit,
                         ::testing::Values(HitCase{Layer::Ground, true}, HitCase{Layer::StickMan, true},
                                           HitCase{Layer::Default, false}, HitCase{Layer::Vehicle, false},
                                           // A wall whose content lets vehicles knock it down.
                                           HitCase{Layer::Vehicle, true, kWithVehicles},
                                           HitCase{Layer::Default, false, kWithVehicles}));

// The hitter reaches the brick at x 0 after 1.25 units. Even unslowed it would cover 3.33 units in
// 20 steps, which puts its right side at 1.58, short of the second brick's left side at 2.5.
TEST(BrickWall, ALooseBrickReleasesOnlyItself) {
  test::TestWorld world;
  std::vector<BrickWall*> bricks;
  for (float x : {0.0f, 3.0f}) {
    test::BoxSpec boxDesc;
    boxDesc.position = Vec3(x, 0.0f, 0.0f);
    boxDesc.layer = Layer::Hazard;
    GameObject* brick = test::MakeBox(world, boxDesc);
    test::BodyOf(brick)->SetConstraints(RigidbodyConstraints::FreezeAll);
    bricks.push_back(brick->AddComponent<BrickWall>());
  }
  test::BoxSpec hitter;
  hitter.position = Vec3(-2.0f, 0.0f, 0.0f);
  hitter.size = Vec2(0.5f, 0.5f);
  hitter.gravity = false;
  hitter.layer = Layer::StickMan;
  test::BodyOf(test::MakeBox(world, hitter))->SetVelocity(Vec3(10.0f, 0.0f, 0.0f));
  world.Steps(20);
  EXPECT_TRUE(bricks[0]->_isHit);
  EXPECT_FALSE(bricks[1]->_isHit) << "bricks without a common parent are not one wall";
}

}  // namespace
}  // namespace bf
