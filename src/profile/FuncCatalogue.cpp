// The catalogue half of Func: the five arrays and their lookups.
#include "platform/core/Log.h"
#include "profile/CatalogueReading.h"
#include "profile/Func.h"
#include "profile/ListEncoding.h"

namespace bf {
namespace {
// The array test gives 0 for a catalogue that failed to load, and keeps an object's keys from
// being counted as entries.
int CountOf(const nlohmann::json& array) { return array.is_array() ? static_cast<int>(array.size()) : 0; }
}  // namespace

nlohmann::json Func::_JsonData(const std::string& namePatch) const { return LoadCatalogueArray(namePatch); }

// The result points into the member array itself, so it must not be used after that array is
// reassigned or this object is gone.
const nlohmann::json* Func::NodeMap(int ID) const { return FindById(MapData, ID); }
const nlohmann::json* Func::NodeProp(int ID) const { return FindById(PropData, ID); }
const nlohmann::json* Func::NodeStickShop(int ID) const { return FindById(StickManShop, ID); }
const nlohmann::json* Func::NodeVehicleShop(int ID) const { return FindById(VehicleShop, ID); }

int Func::_AllMapCount() const { return CountOf(MapData); }
int Func::_AllPropCount() const { return CountOf(PropData); }
int Func::_AllStickShopCount() const { return CountOf(StickManShop); }
int Func::_AllVehicleCount() const { return CountOf(VehicleShop); }

std::vector<std::string> Func::StringNamePose(const std::string& namePose) {
  if (PoseStick.is_array()) {
    // No early exit: with duplicate names the last entry wins.
    for (const nlohmann::json& entry : PoseStick) {
      // The entry is copied into the member, which is how a later call with an unknown name still
      // finds the previous list.
      if (ReadText(entry, "Name") == namePose) nodeName = entry;
    }
  }
  if (nodeName.is_null()) {
    log::Error("catalogue: no pose list for '{}'", namePose);
    return {};
  }
  // An entry without "NameAnim" passes an empty text to the split.
  return SplitOnDash(ReadText(nodeName, "NameAnim"));
}

}  // namespace bf
