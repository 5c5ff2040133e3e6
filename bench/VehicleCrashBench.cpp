// Cost of one physics step, physics and game logic together, while a stick
// man rides each vehicle of the catalogue into a wall at a full bar.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsLayers.h"
#include "ragdoll/StickMan.h"
#include "vehicle/Vehicle.h"

namespace bf::bench {
namespace {

// Stands in for the map's ground marker, which the ground test knows by its base name.
class BenchGround : public Component {};
const bool kRegistered = ComponentRegistrar<BenchGround>("VehicleBenchGround").Base("Ground").Register();

constexpr float kFrame = 1.0f / 60.0f;
// Launch, crash and the pieces settling: about three seconds.
constexpr int kStepsPerRun = 180;

struct Ride {
  std::string file;  // Vehicle/<file>
  std::string pose;
};

// Each vehicle with the first of its poses that does not lie on the ground line.
std::vector<Ride> Rides() {
  Resources resources;
  const auto shop = resources.LoadText("Data/VehicleShop");
  const auto poses = resources.LoadText("Data/Pose");
  std::vector<Ride> out;
  if (!shop || !poses) return out;
  const auto poseTable = nlohmann::json::parse(*poses);
  for (const auto& item : nlohmann::json::parse(*shop)) {
    if (item.at("ID").get<int>() == 0) continue;
    const auto name = item.at("NameVehicle").get<std::string>();
    Ride ride;
    for (char c : name) {
      if (c != ' ') ride.file += c;
    }
    for (const auto& row : poseTable) {
      if (row.at("Name") != name) continue;
      std::string anims = row.at("NameAnim").get<std::string>() + "-";
      for (std::size_t at = 0, end; (end = anims.find('-', at)) != std::string::npos; at = end + 1) {
        if (ride.pose.empty() || ride.pose.rfind("Lie_", 0) == 0) ride.pose = anims.substr(at, end - at);
      }
    }
    out.push_back(ride);
  }
  return out;
}

void AddBlock(World& world, const char* name, Vec3 center, Vec3 size) {
  GameObject* block = world.CreateGameObject(name);
  block->SetLayer(Layer::Ground);
  block->transform().SetPosition(center);
  block->AddComponent<BoxCollider>()->SetSize(size);
  block->AddComponent<BenchGround>();
}

// Ground, a wall 14 units ahead, the vehicle and its rider posed and launched.
std::unique_ptr<World> Launch(const Ride& ride) {
  auto world = std::make_unique<World>();
  AddBlock(*world, "Ground", Vec3(0.0f, -0.5f, 0.0f), Vec3(400.0f, 1.0f, 1.0f));
  AddBlock(*world, "Wall", Vec3(14.5f, 3.0f, 0.0f), Vec3(1.0f, 6.0f, 1.0f));
  Resources& resources = world->resources();
  GameObject* car = world->Instantiate(TemplateRef(resources.LoadTemplate("Vehicle/" + ride.file)), Vec3(0.0f),
                                       QuatFromZ(0.0f));
  GameObject* rider = world->Instantiate(TemplateRef(resources.LoadTemplate("StickMan/Stickman")), Vec3(0.0f),
                                         QuatFromZ(0.0f));
  auto* vehicle = car->GetComponent<Vehicle>();
  auto* man = rider->GetComponent<StickMan>();
  man->_IsUseHolderFoot = vehicle->settings._IsUseHolderFoot;
  world->Tick(kFrame);
  man->SetPose(ride.pose);
  for (int i = 0; i < 20; ++i) world->Tick(kFrame);
  man->_AddArowForce(1.0f);
  vehicle->AddForce(1.0f);
  return world;
}

void BM_VehicleCrashStep(benchmark::State& state, const Ride& ride) {
  log::SetLevel(spdlog::level::err);
  std::unique_ptr<World> world = Launch(ride);
  int steps = 0;
  long long physicsSteps = 0;
  for (auto _ : state) {
    // Slow motion after a hard hit spreads a step over several frames; time whole steps.
    const long long before = world->time().physicsStepCount;
    while (world->time().physicsStepCount == before) world->Tick(kFrame);
    ++physicsSteps;
    if (++steps == kStepsPerRun) {
      state.PauseTiming();
      world = Launch(ride);
      steps = 0;
      state.ResumeTiming();
    }
  }
  state.counters["steps"] = static_cast<double>(physicsSteps);
}

const bool kBenchmarks = [] {
  for (const Ride& ride : Rides()) {
    benchmark::RegisterBenchmark(("BM_VehicleCrashStep/" + ride.file).c_str(), BM_VehicleCrashStep, ride)
        ->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

}  // namespace
}  // namespace bf::bench
