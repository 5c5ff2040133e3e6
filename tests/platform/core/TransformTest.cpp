#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/World.h"

namespace bf {
namespace {

void ExpectNear(const Vec3& actual, const Vec3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// World and local answers stay right however often the parent moves between
// questions: nothing worked out for an earlier pose may leak into a later one.
TEST(TransformTest, WorldAndLocalPointsFollowEveryMoveOfTheParent) {
  struct Move {
    std::string what;
    std::function<void(Transform&)> apply;
    Vec3 expectedWorldOfLocalPoint;  // local (1, 0, 0) of the child, which sits at local (2, 0, 0)
  };
  const Move moves[] = {
      {"start", [](Transform&) {}, Vec3(3.0f, 0.0f, 0.0f)},
      {"shifted", [](Transform& p) { p.SetPosition(Vec3(0.0f, 5.0f, 0.0f)); }, Vec3(3.0f, 5.0f, 0.0f)},
      {"turned", [](Transform& p) { p.SetRotation(QuatFromZ(90.0f)); }, Vec3(0.0f, 8.0f, 0.0f)},
      {"scaled", [](Transform& p) { p.SetLocalScale(Vec3(2.0f)); }, Vec3(0.0f, 11.0f, 0.0f)},
      {"both", [](Transform& p) { p.SetPositionAndRotation(Vec3(1.0f, 1.0f, 4.0f), QuatFromZ(180.0f)); },
       Vec3(-5.0f, 1.0f, 4.0f)},
  };
  World world;
  GameObject* parent = world.CreateGameObject("parent");
  GameObject* child = world.CreateGameObject("child", &parent->transform());
  child->transform().SetLocalPosition(Vec3(2.0f, 0.0f, 0.0f));
  for (const Move& move : moves) {
    SCOPED_TRACE(move.what);
    // Ask the parent for its inverse before the move, so a stale one would show.
    (void)parent->transform().InverseTransformPoint(Vec3(0.0f));
    move.apply(parent->transform());
    const Vec3 placed = child->transform().TransformPoint(Vec3(1.0f, 0.0f, 0.0f));
    ExpectNear(placed, move.expectedWorldOfLocalPoint);
    ExpectNear(child->transform().InverseTransformPoint(placed), Vec3(1.0f, 0.0f, 0.0f));
    // Placing the child in world space goes through the parent's inverse too.
    child->transform().SetPosition(placed);
    ExpectNear(child->transform().position(), placed);
    child->transform().SetLocalPosition(Vec3(2.0f, 0.0f, 0.0f));
  }
}

}  // namespace
}  // namespace bf
