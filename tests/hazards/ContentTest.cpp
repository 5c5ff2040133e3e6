/*
 * Loads the real maps, props and one moving hazard from the game's resources and runs them in a
 * physics world. The catalogues under Data drive the loops, so a new entry is tested without a new
 * case, though the expected catalogue sizes are fixed here and must follow. Most checks share the
 * fixture's world and remove each copy before the next, then demand an empty log at the end. The
 * thrown-body test builds a separate world for each throw instead.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <vector>

#include "HazardTestKit.h"
#include "hazards/Map.h"
#include "hazards/Prop.h"
#include "hazards/PropHolder.h"
#include "platform/core/Resources.h"
#include "platform/physics/Rigidbody.h"
#include "support/LogCapture.h"

namespace bf {
namespace {

class ContentFixture : public ::testing::Test {
 protected:
  // A catalogue that cannot be loaded becomes an empty array, so the tests that assert a size fail
  // there with a clear count.
  nlohmann::json Catalogue(const char* name) {
    auto text = world.resources().LoadText(std::string("Data/") + name);
    return text ? nlohmann::json::parse(*text) : nlohmann::json::array();
  }
  // Every body of the tree is still somewhere sensible.
  static void ExpectSane(GameObject& root, const std::string& what) {
    for (Rigidbody* body : root.GetComponentsInChildren<Rigidbody>()) {
      const Vec3 p = body->transform().position();
      EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << what << ": " << body->name();
      EXPECT_GT(p.y, -200.0f) << what << ": " << body->name() << " fell out of the map";
    }
  }

  // Declared before `run`, which binds to a member of it: members are initialised in the order of
  // their declaration.
  test::TestWorld world;
  test::RunEventsStandIn& run = world.run;
  test::LogCapture logged;  // warnings and errors
};

TEST_F(ContentFixture, EveryMapLoadsWithItsFramingPlacesAndFixedHazards) {
  const nlohmann::json maps = Catalogue("Map");
  ASSERT_EQ(maps.size(), 10u);
  for (const auto& entry : maps) {
    const std::string name = entry["LevelName"];
    SCOPED_TRACE(name);
    auto level = world.resources().LoadTemplate("Level/" + name);
    ASSERT_TRUE(level);
    GameObject* copy = world.Instantiate(TemplateRef(level));
    auto* map = copy->GetComponent<Map>();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->ID, entry["ID"].get<int>());
    EXPECT_GT(map->_CameraPropOrthoSize, 4.0f);
    EXPECT_LT(map->_CameraPropPosi.z, 0.0f) << "the camera stands in front of the scene";
    EXPECT_TRUE(map->_PosiCenterToCreateBG);
    EXPECT_GT(map->_ZoonBornQuadBG.x, 20.0f);
    EXPECT_GT(map->_ZoonBornQuadBG.y, 20.0f);
    // Read once and kept, because each call to PropPlace appends the holders again and would spoil
    // the count.
    const auto holders = map->PropPlace();
    EXPECT_GE(holders.size(), 1u);
    EXPECT_LE(holders.size(), 4u);
    // Templates and poses are matched by index, and a template without a pose is left out by
    // MapReset, so the lists must be equally long.
    ASSERT_EQ(map->_ListTranForm.size(), map->_PropTemplates.size());
    for (const TemplateRef& fixed : map->_PropTemplates) {
      ASSERT_TRUE(fixed);
      EXPECT_NE(fixed.Root()->GetComponent<Prop>(), nullptr) << fixed.Root()->name();
    }
    for (const Ref<PropHolder>& holder : holders) holder->Reset(false);
    map->MapReset();
    EXPECT_EQ(map->_AllProp.size(), map->_PropTemplates.size());
    // Two seconds of simulation, enough for a loose body to start falling or a bad joint to show.
    for (int i = 0; i < 120; ++i) world.Tick(test::kStep);
    ExpectSane(*copy, name);
    world.Destroy(copy);
    // The tick lets the requested removal take effect before the next map is loaded into the same
    // world.
    world.Tick(test::kStep);
  }
  // Checked after the loop, so a line here may come from any of the maps and is not tied to one by
  // the trace.
  EXPECT_EQ(logged.Lines(), std::vector<std::string>{});
}

// A heavy crate thrown from the start at launch speeds stands for the rider:
// every map must catch it (no hole to fall out of, no hazard that keeps it
// moving) and let it come to rest well within a minute.
TEST_F(ContentFixture, EveryMapBringsAThrownBodyToRestWithinAMinute) {
  const nlohmann::json maps = Catalogue("Map");
  for (const auto& entry : maps) {
    for (const Vec3 velocity : {Vec3(12.0f, 2.0f, 0.0f), Vec3(35.0f, 8.0f, 0.0f)}) {
      const std::string name = entry["LevelName"];
      SCOPED_TRACE(name + " at " + std::to_string(velocity.x));
      // A fresh world for each throw, so no body or spawner of the previous one can disturb the
      // result.
      World local;
      GameObject* copy = local.Instantiate(TemplateRef(local.resources().LoadTemplate("Level/" + name)));
      ASSERT_NE(copy, nullptr);
      auto* map = copy->GetComponent<Map>();
      map->MapReset();
      test::BoxSpec boxDesc;
      boxDesc.position = Vec3(0.0f, 1.0f, 0.0f);
      boxDesc.size = Vec2(1.0f, 1.0f);
      boxDesc.mass = 5.0f;
      Rigidbody* body = test::BodyOf(test::MakeBox(local, boxDesc));
      body->SetVelocity(velocity);
      map->Spawner();
      int restSteps = 0;
      int step = 0;
      // At most 3600 steps, one minute, but the loop ends as soon as 60 slow steps in a row are
      // seen.
      for (; step < 60 * 60 && restSteps < 60; ++step) {
        local.Tick(test::kStep);
        // One faster step sets the count back to 0, so a short slow moment, such as the top of an
        // arc, does not pass for rest.
        restSteps = glm::length(body->velocity()) < 3.0f ? restSteps + 1 : 0;
      }
      EXPECT_EQ(restSteps, 60) << "still moving after a minute, at x " << body->transform().position().x;
      const Vec3 at = body->transform().position();
      const Vec3 centre = map->_PosiCenterToCreateBG->position();
      // The zone holds full widths around its centre, so the distance from the centre is compared
      // with half of them.
      EXPECT_LT(std::abs(at.x - centre.x), map->_ZoonBornQuadBG.x / 2.0f) << "came to rest off the map";
      EXPECT_LT(std::abs(at.y - centre.y), map->_ZoonBornQuadBG.y / 2.0f) << "came to rest off the map";
    }
  }
}

TEST_F(ContentFixture, EveryPropOfTheCatalogueIsAWorkingTemplate) {
  const nlohmann::json props = Catalogue("Props");
  ASSERT_EQ(props.size(), 14u);
  test::BoxSpec floor;
  // With a height of 1 this puts the top of the floor at y = 0, where the props are placed.
  floor.position = Vec3(0.0f, -0.5f, 0.0f);
  floor.size = Vec2(40.0f, 1.0f);
  floor.kind = test::Kind::Static;
  floor.layer = 8;
  test::MakeBox(world, floor);
  for (const auto& entry : props) {
    if (entry["ID"].get<int>() == 0) continue;  // the empty place
    const std::string name = entry["Name"];
    SCOPED_TRACE(name);
    auto tree = world.resources().LoadTemplate("Props/" + name);
    ASSERT_TRUE(tree);
    EXPECT_NE(tree->root->GetComponent<Prop>(), nullptr);
    GameObject* copy = world.Instantiate(TemplateRef(tree), Vec3(0.0f), Quat(1, 0, 0, 0));
    for (int i = 0; i < 120; ++i) world.Tick(test::kStep);
    ExpectSane(*copy, name);
    world.Destroy(copy);
    world.Tick(test::kStep);
  }
  EXPECT_EQ(logged.Lines(), std::vector<std::string>{});
}

TEST_F(ContentFixture, TheMovingBoosterWalksItsPathOverAndOver) {
  GameObject* copy = world.Instantiate(TemplateRef(world.resources().LoadTemplate("Hazards/Moving Booster")));
  ASSERT_NE(copy, nullptr);
  Transform* pad = copy->transform().Find("Pad");
  ASSERT_NE(pad, nullptr);
  float farthest = 0.0f, highest = 0.0f;
  int jumpsBack = 0;
  float lastX = pad->localPosition().x;
  // 720 steps are 12 seconds, time for the pad to reach its last point and start again.
  for (int i = 0; i < 60 * 12; ++i) {
    world.Tick(test::kStep);
    const Vec3 p = pad->localPosition();
    farthest = std::max(farthest, p.x);
    highest = std::max(highest, p.y);
    // A fall of more than 4 in x within one step is far beyond a walking pace, so it marks the
    // jump to the start of the path and not a walk back along it.
    if (p.x < lastX - 4.0f) ++jumpsBack;
    lastX = p.x;
  }
  EXPECT_NEAR(farthest, 8.0f, 1e-3f);
  EXPECT_NEAR(highest, 2.5f, 1e-3f) << "it reached the last point";
  EXPECT_GE(jumpsBack, 1) << "then back to the first and on again";
  EXPECT_EQ(logged.Lines(), std::vector<std::string>{});
}

}  // namespace
}  // namespace bf
