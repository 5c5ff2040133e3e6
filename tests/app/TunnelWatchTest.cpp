/*
 * Moves a ball by hand past a thin wall and checks which moves TunnelWatch counts as passages. The
 * fixture makes one check with the ball at x = 4, and each later check judges the move since the
 * one before. A body still beyond the wall at the next check, or at the last one made, counts; one
 * put back at once does not. Passages gives one name per crossing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/TunnelWatch.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/TestWorld.h"

namespace bf {
namespace {

constexpr int kWallLayer = 8;

// A thin wall across x = 5 and a ball of radius 0.1 that the test moves by
// hand between checks, as a step that carried it would.
class TunnelWatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* wall = world.CreateGameObject("wall");
    wall->SetLayer(kWallLayer);
    wall->transform().SetPosition(Vec3(5.0f, 0.0f, 0.0f));
    wallShape = wall->AddComponent<BoxCollider>();
    wallShape->SetSize(Vec3(0.05f, 20.0f, 1.0f));
    GameObject* ball = world.CreateGameObject("ball");
    ball->SetLayer(9);
    body = ball->AddComponent<Rigidbody>();
    // Without gravity the single step below leaves the ball at the height where it was put, level
    // with the wall's centre.
    body->SetUseGravity(false);
    ball->AddComponent<SphereCollider>()->SetRadius(0.1f);
    body->SetPosition(Vec3(4.0f, 0.0f, 0.0f));
    world.Steps(1);
    watch.Check({body});
  }

  // Puts the ball at each x in turn, one check after each.
  void MoveThrough(const std::vector<float>& xs) {
    for (float x : xs) {
      body->SetPosition(Vec3(x, 0.0f, 0.0f));
      watch.Check({body});
    }
  }

  test::TestWorld world;
  BoxCollider* wallShape = nullptr;
  Rigidbody* body = nullptr;
  // The mask has one bit per layer, so only the wall's layer is watched; the ball's layer 9 is
  // outside it.
  TunnelWatch watch{1 << kWallLayer};
};

struct Path {
  const char* what;
  std::vector<float> xs;
  int passages;
};

TEST_F(TunnelWatchTest, CountsABodyThatEndsBeyondTheWallOnly) {
  // In the last path the move from 4 to 6 is confirmed at 6.5 and the move back to 4 at 3.5, which
  // makes two. In the short steps the ball's edge reaches 4.85 + 0.1 = 4.95, just short of the
  // wall's face at 4.975.
  const Path paths[] = {
      {"through in one move and stays", {6.0f, 6.5f}, 1},
      {"through, still beyond at the last check", {6.0f}, 1},
      {"through and put back at the next check", {6.0f, 4.5f}, 0},
      {"a long move that crosses nothing", {2.0f, -3.0f, 4.8f}, 0},
      {"up to the wall in short steps", {4.6f, 4.8f, 4.85f}, 0},
      {"through twice", {6.0f, 6.5f, 4.0f, 3.5f}, 2},
  };
  for (const Path& path : paths) {
    SCOPED_TRACE(path.what);
    // The watch is shared by all the paths, so the old passages are dropped and a new check at x =
    // 4 gives the next path its starting point.
    watch.Clear();
    body->SetPosition(Vec3(4.0f, 0.0f, 0.0f));
    watch.Check({body});
    MoveThrough(path.xs);
    const std::vector<std::string> passages = watch.Passages();
    EXPECT_EQ(static_cast<int>(passages.size()), path.passages);
    for (const std::string& name : passages) EXPECT_EQ(name, "ball");
  }
}

TEST_F(TunnelWatchTest, AKinematicMoveAndATriggerAreNotPassages) {
  body->SetIsKinematic(true);
  MoveThrough({6.0f, 6.5f});
  body->SetIsKinematic(false);
  // The ball is dynamic again but already beyond the wall, so this check must not count the
  // earlier kinematic move late.
  MoveThrough({6.6f});
  EXPECT_TRUE(watch.Passages().empty());

  wallShape->SetIsTrigger(true);
  MoveThrough({4.0f, 3.5f});
  EXPECT_TRUE(watch.Passages().empty());
}

TEST_F(TunnelWatchTest, AShapeOnALayerNotWatchedIsNoObstacle) {
  // Bit 0 watches layer 0 alone. One move through is enough here, since a body still beyond at the
  // last check would otherwise be counted.
  TunnelWatch otherLayers{1 << 0};
  otherLayers.Check({body});
  body->SetPosition(Vec3(6.0f, 0.0f, 0.0f));
  otherLayers.Check({body});
  EXPECT_TRUE(otherLayers.Passages().empty());
}

}  // namespace
}  // namespace bf
