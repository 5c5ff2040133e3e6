/*
 * Checks the scene helpers that count active children and measure distances in the x-y plane.
 * Distance has two forms: with two arguments it returns the length, with a third it tells whether
 * the length is within that limit.
 */
#include "services/TolvaneScene.h"

#include <gtest/gtest.h>

#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace bf::Pravak::Tolvane {
namespace {

TEST(TolvaneScene, ChildCountActiveCountsDirectChildrenActiveThemselves) {
  World world;
  GameObject* shelf = world.CreateGameObject("shelf");
  GameObject* on = world.CreateGameObject("on", &shelf->transform());
  world.CreateGameObject("off", &shelf->transform())->SetActive(false);
  world.CreateGameObject("grandchild", &on->transform());
  // Of the three objects below the shelf, "off" is inactive and "grandchild" is not a direct
  // child, which leaves "on".
  EXPECT_EQ(ChildCountActive(shelf->transform()), 1);
  shelf->SetActive(false);
  EXPECT_EQ(ChildCountActive(shelf->transform()), 1) << "a hidden parent does not change its children's own flag";
}

TEST(TolvaneScene, DistancesIgnoreDepthAndCompareInclusively) {
  World world;
  Transform& a = world.CreateGameObject("a")->transform();
  Transform& b = world.CreateGameObject("b")->transform();
  // The offsets are 3 in x and 4 in y, so the flat distance is exactly 5. The 49 units of depth
  // would raise it to about 49.25 if they counted. Limits of 5 and 4.99 then test both sides of
  // the inclusive comparison.
  a.SetPosition(Vec3(1.0f, 1.0f, -40.0f));
  b.SetPosition(Vec3(4.0f, 5.0f, 9.0f));
  EXPECT_FLOAT_EQ(Distance(a, b), 5.0f);
  EXPECT_TRUE(Distance(a, b, 5.0f));
  EXPECT_FALSE(Distance(a, b, 4.99f));
  EXPECT_FLOAT_EQ(Distance(Vec2(1.0f, 1.0f), Vec2(4.0f, 5.0f)), 5.0f);
  EXPECT_TRUE(Distance(Vec2(1.0f, 1.0f), Vec2(4.0f, 5.0f), 5.0f));
  EXPECT_FALSE(Distance(Vec2(1.0f, 1.0f), Vec2(4.0f, 5.0f), 4.99f));
  EXPECT_TRUE(Distance(a, Vec2(4.0f, 5.0f), 5.0f));
  EXPECT_FALSE(Distance(a, Vec2(4.0f, 5.0f), 4.99f));
}

}  // namespace
}  // namespace bf::Pravak::Tolvane
