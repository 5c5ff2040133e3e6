#include "profile/CatalogueKind.h"

#include "profile/CatalogueReading.h"
#include "profile/Func.h"

namespace bf {

std::vector<int> UnlockedIds(const Func& profile, CatalogueKind kind) {
  switch (kind) {
    case CatalogueKind::Map:
      return profile.MapUnLock();
    case CatalogueKind::Prop:
      return profile.PropUnLock();
    case CatalogueKind::Vehicle:
      return profile.VehicleUnLock();
    case CatalogueKind::StickMan:
      return profile.StickUnLock();
  }
  return {};
}

void StoreUnlockedIds(Func& profile, CatalogueKind kind, const std::vector<int>& ids) {
  switch (kind) {
    case CatalogueKind::Map:
      profile.SetMapUnLock(ids);
      break;
    case CatalogueKind::Prop:
      profile.SetPropUnLock(ids);
      break;
    case CatalogueKind::Vehicle:
      profile.SetVehicleUnLock(ids);
      break;
    case CatalogueKind::StickMan:
      profile.SetStickUnLock(ids);
      break;
  }
}

int CatalogueCount(const Func& profile, CatalogueKind kind) {
  switch (kind) {
    case CatalogueKind::Map:
      return profile._AllMapCount();
    case CatalogueKind::Prop:
      return profile._AllPropCount();
    case CatalogueKind::Vehicle:
      return profile._AllVehicleCount();
    case CatalogueKind::StickMan:
      return profile._AllStickShopCount();
  }
  return 0;
}

int FirstCatalogueId(CatalogueKind kind) {
  return kind == CatalogueKind::Map || kind == CatalogueKind::StickMan ? 1 : 0;
}

const nlohmann::json* CatalogueEntry(const Func& profile, CatalogueKind kind, int id) {
  switch (kind) {
    case CatalogueKind::Map:
      return profile.NodeMap(id);
    case CatalogueKind::Prop:
      return profile.NodeProp(id);
    case CatalogueKind::Vehicle:
      return profile.NodeVehicleShop(id);
    case CatalogueKind::StickMan:
      return profile.NodeStickShop(id);
  }
  return nullptr;
}

std::string CatalogueName(const Func& profile, CatalogueKind kind, int id) {
  const nlohmann::json* entry = CatalogueEntry(profile, kind, id);
  if (entry == nullptr) return {};
  switch (kind) {
    case CatalogueKind::Map:
      return ReadText(*entry, "LevelName");
    case CatalogueKind::Prop:
      return ReadText(*entry, "Name");
    case CatalogueKind::Vehicle:
      return ReadText(*entry, "NameVehicle");
    case CatalogueKind::StickMan:
      return ReadText(*entry, "NameDoll");
  }
  return {};
}

}  // namespace bf
