/*
 * Plays whole launches: a hazard built from its own template stands in the path of the stick man,
 * and the outcome is judged by damage, speed or fallen bricks. Each test calls Place, then Launch,
 * then steps the world and reads the result.
 */
#include <gtest/gtest.h>

#include "HazardTestKit.h"
#include "hazards/Bomb.h"
#include "hazards/BrickWall.h"
#include "hazards/Lever.h"
#include "platform/core/Resources.h"
#include "platform/physics/Rigidbody.h"
#include "ragdoll/StickMan.h"
#include "ragdoll/StickManPart.h"

namespace bf {
namespace {

// The real stick man on flat ground, launched at a full bar into a hazard ahead
// of him. On foot he flies at about 17 units per second, passes x = 3 at about
// 2.4 high and lands near x = 34.
class Scenario : public ::testing::Test {
 protected:
  void Place(const std::string& prop, float x) {
    auto tree = world.resources().LoadTemplate("Props/" + prop);
    ASSERT_TRUE(tree);
    hazard = world.Instantiate(TemplateRef(tree), Vec3(x, 0.0f, 0.0f), Quat(1, 0, 0, 0));
  }
  void Launch() {
    test::MakeGround(world, -20.0f, 60.0f);
    auto tree = world.resources().LoadTemplate("StickMan/Stickman");
    ASSERT_TRUE(tree);
    stickMan = world.Instantiate(TemplateRef(tree))->GetComponent<StickMan>();
    ASSERT_NE(stickMan, nullptr);
    run.stickMan = stickMan;
    // Hooked before the run starts, so that damage_ sums the hits of all his parts from the first
    // step on.
    for (auto& [name, part] : stickMan->_AllStickPart) {
      part->_Hit.Add(*part, [this](StickManPart&, int damage) { damage_ += damage; });
    }
    world.Steps(5);
    run.started = true;
    stickMan->_AddArowForce(1.0f);
  }
  // The fastest of his parts.
  float Speed() const {
    float fastest = 0.0f;
    for (const auto& [name, part] : stickMan->_AllStickPart) {
      // Empty entries and parts without a rigid body are passed over; with none left the result is
      // 0.
      auto* body = part ? part->GetComponent<Rigidbody>() : nullptr;
      if (body != nullptr) fastest = std::max(fastest, glm::length(body->velocity()));
    }
    return fastest;
  }

  test::TestWorld world;
  test::RunEventsStandIn& run = world.run;
  GameObject* hazard = nullptr;
  StickMan* stickMan = nullptr;
  int damage_ = 0;
};

TEST_F(Scenario, TheSawCutsTheStickMan) {
  Place("Saw", 4.0f);
  Launch();
  world.Steps(120);
  EXPECT_GE(damage_, 100) << "several cuts of at least 25";
}

TEST_F(Scenario, TheBombThrowsTheStickMan) {
  Place("Bomb", 33.5f);  // where he lands
  Launch();
  // Taken while the bomb still exists; the handle reads false once the bomb is destroyed.
  Ref<GameObject> bomb(&hazard->transform().Find("Bomb")->gameObject());
  float fastest = 0.0f;
  // At 17 units per second he needs about 33.5 / 17 = 1.97 s, or 118 steps, to reach the bomb.
  // Sampling from here leaves the launch itself out of the maximum.
  world.Steps(110);  // still in the air
  for (int i = 0; i < 220; ++i) {
    world.Tick(test::kStep);
    fastest = std::max(fastest, Speed());
  }
  EXPECT_FALSE(bomb) << "the bomb went off and is gone 2 s later";
  EXPECT_GT(fastest, 30.0f) << "the blast threw him faster than he flew";
  EXPECT_GT(damage_, 0);
}

TEST_F(Scenario, TheBrickWallCollapsesWhenHit) {
  Place("Brick Wall", 3.0f);
  Launch();
  world.Steps(120);
  int released = 0, fallen = 0;
  for (BrickWall* brick : hazard->GetComponentsInChildren<BrickWall>()) {
    released += brick->_isHit ? 1 : 0;
    fallen += brick->transform().position().y < 1.0f ? 1 : 0;
  }
  const int total = static_cast<int>(hazard->GetComponentsInChildren<BrickWall>().size());
  EXPECT_EQ(released, total) << "one brick hit releases the whole wall";
  EXPECT_GT(fallen, 6) << "the wall came down";
}

TEST_F(Scenario, TheLeverCatapultsTheStickMan) {
  Place("Lever", 33.0f);  // he lands on its board
  Launch();
  float fastest = 0.0f;
  bool fired = false;
  auto* lever = hazard->GetComponentInChildren<Lever>();
  for (int i = 0; i < 120; ++i) {
    world.Tick(test::kStep);
    // Latched, so that speeds count from the frame in which the lever has fired and his earlier
    // flight is left out.
    fired = fired || lever->_Ishit;
    if (fired) fastest = std::max(fastest, Speed());
  }
  EXPECT_TRUE(fired);
  EXPECT_GT(fastest, 5.0f);
}

}  // namespace
}  // namespace bf
