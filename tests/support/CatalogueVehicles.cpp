#include "support/CatalogueVehicles.h"

#include <nlohmann/json.hpp>

#include "platform/core/Resources.h"

namespace bf::test {

void PrintTo(const CatalogueVehicle& vehicle, std::ostream* out) { *out << vehicle.id << " " << vehicle.name; }

std::vector<CatalogueVehicle> CatalogueVehicles() {
  Resources resources;
  const auto shop = resources.LoadText("Data/VehicleShop");
  const auto poses = resources.LoadText("Data/Pose");
  std::vector<CatalogueVehicle> out;
  if (!shop || !poses) return out;
  const auto poseTable = nlohmann::json::parse(*poses);
  for (const auto& item : nlohmann::json::parse(*shop)) {
    CatalogueVehicle vehicle;
    vehicle.id = item.at("ID").get<int>();
    if (vehicle.id == 0) continue;  // on foot
    vehicle.name = item.at("NameVehicle").get<std::string>();
    for (char c : vehicle.name) {
      if (c != ' ') vehicle.file += c;
    }
    // The pose the vehicle is built around: its first one that does not lie
    // on the ground line, where no vehicle floor fits under the body.
    for (const auto& row : poseTable) {
      if (row.at("Name") != vehicle.name) continue;
      std::string anims = row.at("NameAnim").get<std::string>() + "-";
      for (std::size_t at = 0, end; (end = anims.find('-', at)) != std::string::npos; at = end + 1) {
        std::string pose = anims.substr(at, end - at);
        if (vehicle.riderPose.empty() || vehicle.riderPose.rfind("Lie_", 0) == 0) vehicle.riderPose = pose;
      }
    }
    out.push_back(vehicle);
  }
  return out;
}

}  // namespace bf::test
