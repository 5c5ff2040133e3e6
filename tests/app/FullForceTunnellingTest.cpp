#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/BinaryRunner.h"

namespace bf {
namespace {

// The maps that press parts hardest into ground and walls: the loop's curl
// overhead, and the wall run's walls and brick wall.
constexpr int kLoop = 5;
constexpr int kWallRun = 7;

std::vector<int> CatalogueVehicles() {
  std::ifstream file(std::string(BONEFALL_SOURCE_DIR) + "/assets/Data/VehicleShop.json");
  const nlohmann::json shop = nlohmann::json::parse(file, nullptr, false);
  std::vector<int> ids;
  if (shop.is_array()) {
    for (const auto& vehicle : shop) ids.push_back(vehicle.value("ID", -1));
  }
  return ids;
}

class FullForceTunnelling : public ::testing::TestWithParam<int> {};

// At a full bar no part of the stick man or of its vehicle ends up through
// the ground, a wall or a hazard.
TEST_P(FullForceTunnelling, NoPartPassesThroughGroundOrWalls) {
  for (const int map : {kLoop, kWallRun}) {
    const std::string args = "sim --map " + std::to_string(map) + " --vehicle " + std::to_string(GetParam()) +
                             " --force 1 --seed 7 --json --tunnels";
    SCOPED_TRACE(args);
    const test::CommandOutcome o = test::RunBonefall(args, test::Stderr::Drop);
    ASSERT_EQ(o.exitCode, 0) << o.output;
    const nlohmann::json report = nlohmann::json::parse(o.output.substr(0, o.output.find('\n')), nullptr, false);
    ASSERT_TRUE(report.is_object()) << o.output;
    EXPECT_EQ(report["tunnels"], 0) << report["tunnelled"].dump();
  }
}

INSTANTIATE_TEST_SUITE_P(EveryVehicle, FullForceTunnelling, ::testing::ValuesIn(CatalogueVehicles()),
                         [](const ::testing::TestParamInfo<int>& vehicle) {
                           return "Vehicle" + std::to_string(vehicle.param);
                         });

}  // namespace
}  // namespace bf
