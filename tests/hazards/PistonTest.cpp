/*
 * Stretches a piston after its component was added, switches its object off and on, and expects
 * the earlier size back and the object to count as ground.
 */
#include <gtest/gtest.h>

#include "HazardTestKit.h"
#include "game/GroundMarker.h"
#include "hazards/Piston.h"

namespace bf {
namespace {

TEST(Piston, ComesBackAtItsAuthoredSizeWhenSwitchedOnAndCountsAsGround) {
  World world;
  GameObject* object = world.CreateGameObject("piston");
  object->transform().SetLocalScale(Vec3(1.0f, 2.0f, 1.0f));
  object->AddComponent<Piston>();
  object->transform().SetLocalScale(Vec3(1.0f, 5.0f, 1.0f));  // a tween stretched it
  object->SetActive(false);
  object->SetActive(true);
  // The height of 2 was set before Piston was added.
  EXPECT_EQ(object->transform().localScale(), Vec3(1.0f, 2.0f, 1.0f));
  EXPECT_TRUE(IsGroundObject(*object)) << "body parts landing on it are on the ground";
}

}  // namespace
}  // namespace bf
