#include "menus/BtnVehicle.h"

#include "menus/LevelCTL.h"
#include "menus/MenuPeers.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "profile/Func.h"
#include "run/GamePlayCTL.h"

namespace bf {

namespace {
using B = BtnVehicle;
using S = ShopItemButton::Settings;
const bool kRegistered = ComponentRegistrar<B>("BtnVehicle")
                             .Field("_TxtNameVehicle", &B::settings, &S::name)
                             .Field("_ImgVehicle", &B::settings, &S::picture)
                             .Field("_TxtCost", &B::settings, &S::cost)
                             .Field("_IconCoin", &B::settings, &S::coinIcon)
                             .Field("_Lock", &B::settings, &S::lock)
                             .Method("SetPoseString", &B::SetPoseString)
                             .Method("BuyCoins", &B::BuyCoins)
                             .Method("BuyWatchAds", &B::BuyWatchAds)
                             .Method("UnLockClick", &B::UnLockClick)
                             .Register();
}  // namespace

std::vector<int> BtnVehicle::OwnedIds(const Func& profile) const { return profile.VehicleUnLock(); }
void BtnVehicle::StoreOwnedIds(Func& profile, const std::vector<int>& ids) const { profile.SetVehicleUnLock(ids); }
int BtnVehicle::StoredVideos(const Func& profile) const { return profile.GetWatchVideoVehicleShop(ID); }
void BtnVehicle::StoreVideos(Func& profile, int count) const { profile.SetWatchVideoVehicleShop(ID, count); }

BuyPanel* BtnVehicle::Panel() const {
  LevelCTL* catalogue = Catalogue(world());
  return catalogue ? catalogue->VehicleBuyPanel() : nullptr;
}

void BtnVehicle::Choose() {
  if (GamePlayCTL* run = Run(world())) run->SetPoseWhenSelectNewVehicle(ID, itemName, false, true);
}

}  // namespace bf
