// One catalogue file as the game reads it, from arbitrary bytes: the array,
// every key the game reads from its entries, the lookups by id and, for the
// pose file, the pose lists. Built once per file (BONEFALL_CATALOGUE_FILE).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"
#include "profile/CatalogueReading.h"
#include "profile/Func.h"

namespace {

struct CatalogueKeys {
  std::string_view file;
  std::vector<const char*> ints;
  std::vector<const char*> texts;
  std::vector<const char*> positions;  // "x:y" texts
};

const CatalogueKeys kCatalogues[] = {
    {"Data/Map", {"ID", "Coin"}, {"LevelName"}, {"Posi"}},
    {"Data/Props", {"ID", "Coin", "Ads"}, {"Name", "Type"}, {"PosiInShop"}},
    {"Data/StickShop", {"ID", "Coin", "Ads"}, {"NameDoll", "Type"}, {}},
    {"Data/VehicleShop", {"ID", "Coin", "Ads"}, {"NameVehicle", "Type"}, {"PosiInShop"}},
    {"Data/Pose", {}, {"Name", "NameAnim"}, {}},
};

const CatalogueKeys& Keys() {
  for (const CatalogueKeys& keys : kCatalogues) {
    if (keys.file == BONEFALL_CATALOGUE_FILE) return keys;
  }
  __builtin_trap();  // a target built for a file this table does not know
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  bf::log::SetLevel(spdlog::level::off);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const CatalogueKeys& keys = Keys();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const nlohmann::json array = bf::ParseCatalogueArray(text, keys.file);
  if (!array.is_array()) return 0;

  bf::Func profile;
  profile.PoseStick = array;
  for (const nlohmann::json& entry : array) {
    for (const char* key : keys.ints) bf::ReadInt(entry, key);
    for (const char* key : keys.texts) bf::ReadText(entry, key);
    for (const char* key : keys.positions) bf::ParseCataloguePosition(bf::ReadText(entry, key));
    if (keys.file == "Data/Pose") profile.StringNamePose(bf::ReadText(entry, "Name"));
  }
  // Ids as the screens ask for them: every id of the array and one past each end.
  const int count = static_cast<int>(array.size());
  for (int id = -1; id <= count + 1; ++id) bf::FindById(array, id);
  if (keys.file == "Data/Pose") {
    profile.StringNamePose("None");
    profile.StringNamePose("");
  }
  return 0;
}
