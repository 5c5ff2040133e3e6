#include <gtest/gtest.h>

#include "RagdollTestWorld.h"
#include "platform/physics/SphereCollider.h"
#include "ragdoll/DontGoThroughThings.h"

namespace bf::test {
namespace {


// A thin wall across x = 5 and a small ball carrying the guard.
class Guarded : public RagdollTestWorld {
 protected:
  void SetUp() override {
    GameObject* wall = world.CreateGameObject("wall");
    wall->transform().SetPosition(Vec3(5.0f, 0.0f, 0.0f));
    wall->AddComponent<BoxCollider>()->SetSize(Vec3(0.05f, 20.0f, 1.0f));
    ball = world.CreateGameObject("ball");
    ball->SetLayer(9);
    body = ball->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    ball->AddComponent<SphereCollider>()->SetRadius(0.05f);
    guard = ball->AddComponent<DontGoThroughThings>();
    guard->layerMask = 1 << 0;
  }
  GameObject* ball = nullptr;
  Rigidbody* body = nullptr;
  DontGoThroughThings* guard = nullptr;
};

TEST_F(Guarded, ExtentsComeFromTheShapeInThePlane) {
  EXPECT_FLOAT_EQ(guard->minimumExtent, 0.05f);
  EXPECT_FLOAT_EQ(guard->partialExtent, 0.045f);
  EXPECT_FLOAT_EQ(guard->sqrMinimumExtent, 0.0025f);
}

TEST_F(Guarded, ABodyThatPassedThroughAWallIsPutBackInFrontOfIt) {
  Run(1);
  body->SetPosition(Vec3(8.0f, 0.0f, 0.0f));  // as if one step had carried it through
  Run(1);
  EXPECT_NEAR(body->position().x, 5.0f - 0.025f - guard->partialExtent, 0.01f);
  body->SetPosition(Vec3(4.5f, 0.0f, 0.0f));
  Run(1);
  body->SetPosition(Vec3(4.52f, 0.0f, 0.0f));  // less than its extent: left alone
  Run(1);
  EXPECT_FLOAT_EQ(body->position().x, 4.52f);
}

TEST_F(Guarded, AKinematicMoveIsNotMistakenForTunnelling) {
  body->SetIsKinematic(true);
  Run(1);
  body->SetPosition(Vec3(8.0f, 0.0f, 0.0f));  // posed on the far side of the wall
  Run(1);
  body->SetIsKinematic(false);
  Run(2);
  EXPECT_GT(body->position().x, 7.9f);
}

}  // namespace
}  // namespace bf::test
