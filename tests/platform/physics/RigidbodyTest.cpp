#include <gtest/gtest.h>

#include "PhysicsTestWorld.h"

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

}  // namespace
}  // namespace bf::test
