/*
 * Turns a kind into a row of member pointers to Func, so one set of free functions serves the four
 * kinds without a switch in each. A call picks its row through Of and applies the pointer to the
 * profile it was given. Nothing is kept between calls, so each result reflects the profile at that
 * moment.
 */
#include "profile/CatalogueKind.h"

#include "profile/CatalogueReading.h"
#include "profile/Func.h"

namespace bf {

namespace {

// What the profile and the catalogue hold for one kind.
struct KindAccess {
  std::vector<int> (Func::*unlocked)() const;
  void (Func::*store)(const std::vector<int>&);
  int (Func::*count)() const;
  const nlohmann::json* (Func::*entry)(int) const;
  const char* nameKey;
  int firstId;
};

// In CatalogueKind's order.
const KindAccess kKinds[] = {
    {&Func::MapUnLock, &Func::SetMapUnLock, &Func::_AllMapCount, &Func::NodeMap, "LevelName", 1},
    {&Func::PropUnLock, &Func::SetPropUnLock, &Func::_AllPropCount, &Func::NodeProp, "Name", 0},
    {&Func::VehicleUnLock, &Func::SetVehicleUnLock, &Func::_AllVehicleCount, &Func::NodeVehicleShop, "NameVehicle", 0},
    {&Func::StickUnLock, &Func::SetStickUnLock, &Func::_AllStickShopCount, &Func::NodeStickShop, "NameDoll", 1},
};

// The enum value is the row index and is not checked, so StickMan, value 3, takes the fourth row.
// A new kind needs its row at the matching position.
const KindAccess& Of(CatalogueKind kind) { return kKinds[static_cast<int>(kind)]; }

}  // namespace

std::vector<int> UnlockedIds(const Func& profile, CatalogueKind kind) { return (profile.*Of(kind).unlocked)(); }

void StoreUnlockedIds(Func& profile, CatalogueKind kind, const std::vector<int>& ids) {
  (profile.*Of(kind).store)(ids);
}

int CatalogueCount(const Func& profile, CatalogueKind kind) { return (profile.*Of(kind).count)(); }

int FirstCatalogueId(CatalogueKind kind) { return Of(kind).firstId; }

const nlohmann::json* CatalogueEntry(const Func& profile, CatalogueKind kind, int id) {
  return (profile.*Of(kind).entry)(id);
}

std::string CatalogueName(const Func& profile, CatalogueKind kind, int id) {
  const nlohmann::json* entry = CatalogueEntry(profile, kind, id);
  return entry ? ReadText(*entry, Of(kind).nameKey) : std::string();
}

}  // namespace bf
