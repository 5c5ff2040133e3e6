/*
 * Adapts the shared shop button to vehicles. Like the other shops it gives the base class its
 * accessors and buy panel, but its one override is Choose, which passes the vehicle straight to
 * the run and writes nothing to the profile.
 */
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
// The strings are the names by which scene data reaches the members, and they need not match the
// C++ names: "_TxtNameVehicle" fills the shared setting `name`. Changing a string breaks its
// binding.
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
const ShopKind kVehicleKind{&Func::VehicleUnLock, &Func::SetVehicleUnLock, &Func::GetWatchVideoVehicleShop,
                            &Func::SetWatchVideoVehicleShop, &LevelCTL::VehicleBuyPanel};

}  // namespace

BtnVehicle::BtnVehicle() : ShopItemButton(kVehicleKind) {}

void BtnVehicle::Choose() {
  if (GamePlayCTL* run = Run(world())) run->SetPoseWhenSelectNewVehicle(ID, itemName, false, true);
}

}  // namespace bf
