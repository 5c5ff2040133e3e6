#include <gtest/gtest.h>

#include "HazardTestKit.h"
#include "hazards/Conveyor.h"
#include "platform/physics/Rigidbody.h"

namespace bf {
namespace {

struct BeltCase {
  float force;
  float expectedDrift;  // x travelled in the last second on the belt
};

class ConveyorBelt : public ::testing::TestWithParam<BeltCase> {};

TEST_P(ConveyorBelt, SetsTheBodysVelocityToTheBeltsWhateverItWas) {
  test::TestWorld world;
  test::BoxSpec belt;
  belt.size = Vec2(40.0f, 0.5f);
  belt.kind = test::Kind::Static;
  auto* conveyor = test::MakeBox(world, belt)->AddComponent<Conveyor>();
  conveyor->settings._Force = GetParam().force;
  test::BoxSpec boxDesc;
  boxDesc.position = Vec3(0.0f, 0.5f, 0.0f);
  boxDesc.size = Vec2(0.5f, 0.5f);
  GameObject* box = test::MakeBox(world, boxDesc);
  test::BodyOf(box)->SetVelocity(Vec3(-6.0f, 0.0f, 0.0f));
  world.Steps(30);
  const float before = box->transform().position().x;
  world.Steps(60);
  EXPECT_NEAR(box->transform().position().x - before, GetParam().expectedDrift, 0.1f);
}

// Velocity = _Dir x _Force x step length: 60 moves one unit per second at 60 steps per second.
INSTANTIATE_TEST_SUITE_P(Speeds, ConveyorBelt, ::testing::Values(BeltCase{0.0f, 0.0f}, BeltCase{60.0f, 1.0f}));

}  // namespace
}  // namespace bf
