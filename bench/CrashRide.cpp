#include "CrashRide.h"

#include <nlohmann/json.hpp>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Resources.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsLayers.h"
#include "ragdoll/StickMan.h"
#include "vehicle/Vehicle.h"

namespace bf::bench {
namespace {

// Stands in for the map's ground marker, which the ground test knows by its base name.
class BenchGround : public Component {};
const bool kRegistered = ComponentRegistrar<BenchGround>("VehicleBenchGround").Base("Ground").Register();

}  // namespace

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

void AddGround(World& world, const char* name, Vec3 center, Vec3 size) {
  GameObject* block = world.CreateGameObject(name);
  block->SetLayer(Layer::Ground);
  block->transform().SetPosition(center);
  block->AddComponent<BoxCollider>()->SetSize(size);
  block->AddComponent<BenchGround>();
}

Rider PlaceRider(World& world, const Ride& ride, float originX) {
  AddGround(world, "Wall", Vec3(originX + 14.5f, 3.0f, 0.0f), Vec3(1.0f, 6.0f, 1.0f));
  Resources& resources = world.resources();
  const Vec3 at(originX, 0.0f, 0.0f);
  GameObject* car = world.Instantiate(TemplateRef(resources.LoadTemplate("Vehicle/" + ride.file)), at, QuatFromZ(0.0f));
  GameObject* body =
      world.Instantiate(TemplateRef(resources.LoadTemplate("StickMan/Stickman")), at, QuatFromZ(0.0f));
  Rider rider{body->GetComponent<StickMan>(), car->GetComponent<Vehicle>(), ride.pose};
  rider.man->_IsUseHolderFoot = rider.vehicle->settings._IsUseHolderFoot;
  return rider;
}

void PoseAndLaunch(World& world, std::vector<Rider>& riders) {
  world.Tick(kFrame);
  for (Rider& rider : riders) rider.man->SetPose(rider.pose);
  for (int i = 0; i < 20; ++i) world.Tick(kFrame);
  for (Rider& rider : riders) {
    rider.man->_AddArowForce(1.0f);
    rider.vehicle->AddForce(1.0f);
  }
}

}  // namespace bf::bench
