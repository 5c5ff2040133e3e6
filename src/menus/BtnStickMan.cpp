/*
 * Adapts the shared shop button to stick men through a table of profile accessors and a buy panel.
 * The current stick man is a number in the profile: AfterSetItem compares the button's ID with it
 * to fill the buy panel, and Choose overwrites it and then has the run build the figure again.
 */
#include "menus/BtnStickMan.h"

#include "menus/LevelCTL.h"
#include "menus/MenuPeers.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "profile/Func.h"
#include "run/GamePlayCTL.h"
#include "services/BridgeController.h"

namespace bf {

namespace {
using B = BtnStickMan;
using S = ShopItemButton::Settings;
const bool kRegistered = ComponentRegistrar<B>("BtnStickMan")
                             .Field("_NameStick", &B::settings, &S::name)
                             .Field("_SpriteStick", &B::settings, &S::picture)
                             .Field("_TxtCost", &B::settings, &S::cost)
                             .Field("_IconCoin", &B::settings, &S::coinIcon)
                             .Field("_Lock", &B::settings, &S::lock)
                             .Method("SetClick", &B::SetClick)
                             .Method("BuyCoins", &B::BuyCoins)
                             .Method("BuyWatchAds", &B::BuyWatchAds)
                             .Method("UnLockClick", &B::UnLockClick)
                             .Register();
const ShopKind kStickManKind{&Func::StickUnLock, &Func::SetStickUnLock, &Func::GetWatchVideoStickShop,
                             &Func::SetWatchVideoStickShop, &LevelCTL::StickBuyPanel};

}  // namespace

BtnStickMan::BtnStickMan() : ShopItemButton(kStickManKind) {}

void BtnStickMan::AfterSetItem(bool /*owned*/) {
  const Func* profile = Profile(world());
  // The ID is compared as a float, just as Choose stores it. Whole numbers up to 16777216 are
  // exact in a float, so equality is reliable for IDs in that range.
  if (profile && profile->StickManCurrent() == static_cast<float>(ID)) FillBuyPanel();
}

void BtnStickMan::Choose() {
  // Neither call to the run below carries an ID, so the choice is stored before them.
  if (Func* profile = Profile(world())) profile->SetStickManCurrent(static_cast<float>(ID));
  if (GamePlayCTL* run = Run(world())) {
    run->InstantiateStick();
    run->ShowStickShop();
  }
}

void BtnStickMan::AfterCoinsSpent() {
  if (BridgeController* bridge = Bridge(world())) bridge->LogSpendCurrency("item_name", _CostCoin, itemName);
}

}  // namespace bf
