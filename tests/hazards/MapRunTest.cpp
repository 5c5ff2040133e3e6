#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>

#include "HazardTestKit.h"
#include "hazards/Map.h"
#include "hazards/PropHolder.h"
#include "platform/core/Resources.h"
#include "platform/physics/Rigidbody.h"
#include "ragdoll/StickMan.h"
#include "ragdoll/StickManPart.h"
#include "vehicle/Vehicle.h"

namespace bf {
namespace {

struct RunCase {
  std::string map;
  std::string vehicle;  // empty: on foot
  std::string pose;
};

std::vector<RunCase> Runs() {
  World world;
  auto text = world.resources().LoadText("Data/Map");
  std::vector<RunCase> out;
  for (const auto& entry : nlohmann::json::parse(text.value_or("[]"))) {
    const std::string name = entry["LevelName"];
    out.push_back({name, "", "1_Stand_NoVehicleNeck"});
    out.push_back({name, "Bicycle", "Bicycle_Ride"});
  }
  return out;
}

class MapRun : public ::testing::TestWithParam<RunCase> {};

// A full-bar launch on every map, as the run does it, ends with the body at
// rest (slower than 3 units per second for the whole 3-2-1 countdown) or out
// of the map.
TEST_P(MapRun, AFullBarLaunchEndsAtRestWithinAMinute) {
  const RunCase& c = GetParam();
  test::TestWorld world;
  test::RunEventsStandIn& run = world.run;
  GameObject* level = world.Instantiate(TemplateRef(world.resources().LoadTemplate("Level/" + c.map)));
  ASSERT_NE(level, nullptr);
  auto* map = level->GetComponent<Map>();
  for (const Ref<PropHolder>& holder : map->PropPlace()) holder->Reset(false);
  map->MapReset();
  auto* stickMan = world.Instantiate(TemplateRef(world.resources().LoadTemplate("StickMan/Stickman")))
                       ->GetComponent<StickMan>();
  ASSERT_NE(stickMan, nullptr);
  Vehicle* vehicle = nullptr;
  if (!c.vehicle.empty()) {
    GameObject* copy = world.Instantiate(TemplateRef(world.resources().LoadTemplate("Vehicle/" + c.vehicle)));
    ASSERT_NE(copy, nullptr);
    vehicle = copy->GetComponent<Vehicle>();
    stickMan->_IsUseHolderFoot = vehicle->settings._IsUseHolderFoot;
  }
  run.stickMan = stickMan;
  stickMan->SetPose(c.pose);
  world.Steps(30);
  if (vehicle) vehicle->AddForce(1.0f);
  stickMan->_AddArowForce(1.0f);
  map->Spawner();
  run.started = true;

  Rigidbody* spine = stickMan->Part("spine1")->GetComponent<Rigidbody>();
  const std::optional<Bounds> area = map->PlayArea();
  ASSERT_TRUE(area);
  // A body thrown out of the play area (sideways or below) has left the map for
  // good, and the run ends it there as if it were at rest.
  const auto leftTheMap = [&] {
    const Vec3 at = spine->transform().position();
    return at.x < area->min().x || at.x > area->max().x || at.y < area->min().y;
  };
  constexpr int kCountdownSteps = 135;  // 3 x 0.75 s
  int quiet = 0;
  int step = 0;
  for (; step < 60 * 60 && quiet < kCountdownSteps && !leftTheMap(); ++step) {
    world.Tick(test::kStep);
    quiet = glm::length(spine->velocity()) < 3.0f ? quiet + 1 : 0;
  }
  if (leftTheMap()) return;
  EXPECT_EQ(quiet, kCountdownSteps) << "still moving after a minute at x " << spine->transform().position().x;
  const Vec3 at = spine->transform().position();
  const Vec3 centre = map->_PosiCenterToCreateBG->position();
  EXPECT_LT(std::abs(at.x - centre.x), map->_ZoonBornQuadBG.x / 2.0f) << "came to rest off the map";
  EXPECT_LT(std::abs(at.y - centre.y), map->_ZoonBornQuadBG.y / 2.0f) << "came to rest off the map";
}

INSTANTIATE_TEST_SUITE_P(Maps, MapRun, ::testing::ValuesIn(Runs()), [](const ::testing::TestParamInfo<RunCase>& run) {
  std::string name = run.param.map + (run.param.vehicle.empty() ? "OnFoot" : run.param.vehicle);
  std::erase(name, ' ');
  return name;
});

}  // namespace
}  // namespace bf
