#include "profile/CatalogueUnlocks.h"

#include <memory>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "profile/CatalogueReading.h"
#include "profile/Func.h"

namespace bf {

namespace {

class ProfileUnlocks final : public CatalogueUnlocks {
 public:
  explicit ProfileUnlocks(World& world) : world_(world) {}

  void UnLockWithID(CatalogueKind kind, int id) override {
    Func* profile = world_.GetService<Func>();
    if (profile == nullptr) {
      log::Error("unlock: no profile; item {} stays locked", id);
      return;
    }
    std::vector<int> ids = UnlockedIds(*profile, kind);
    ids.push_back(id);
    StoreUnlockedIds(*profile, kind, ids);
  }

  // Seasonal items are listed only while their season runs, and no season runs without the screens.
  bool IsListed(CatalogueKind kind, int id) const override {
    const Func* profile = world_.GetService<Func>();
    const nlohmann::json* entry = profile ? CatalogueEntry(*profile, kind, id) : nullptr;
    return entry != nullptr && ReadText(*entry, "Type").empty();
  }

  Sprite ItemSprite(CatalogueKind, const std::string&) const override { return {}; }

  int PropSlotCount() const override {
    const Func* profile = world_.GetService<Func>();
    return profile ? profile->_AllPropCount() : 0;
  }

 private:
  World& world_;
};

// Kept by the world under its own type, so screens that come later are found first.
struct StandInUnlocks {
  explicit StandInUnlocks(World& world) : unlocks(world) {}
  ProfileUnlocks unlocks;
};

}  // namespace

CatalogueUnlocks& CatalogueUnlocksOf(World& world) {
  if (CatalogueUnlocks* screens = world.GetService<CatalogueUnlocks>()) return *screens;
  if (StandInUnlocks* standIn = world.GetService<StandInUnlocks>()) return standIn->unlocks;
  return world.SetService(std::make_unique<StandInUnlocks>(world))->unlocks;
}

}  // namespace bf
