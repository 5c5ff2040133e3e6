/*
 * Adapts the shared shop button to props. The constructor hands the base class a table of profile
 * accessors and the prop buy panel, and the overrides add what only props need. AfterSetItem loads
 * the template for the button's ID into _PropTemplate, and Choose later passes that same template
 * to the run, so the item must be set before a choice can place a prop.
 */
#include "menus/BtnProp.h"

#include "menus/LevelCTL.h"
#include "menus/MainMenuCTL.h"
#include "menus/MenuPeers.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "profile/Func.h"
#include "run/GamePlayCTL.h"
#include "run/RunContent.h"

namespace bf {

namespace {
using B = BtnProp;
using S = ShopItemButton::Settings;
const bool kRegistered = ComponentRegistrar<B>("BtnProp")
                             .Field("_TxtName", &B::settings, &S::name)
                             .Field("_ImgProp", &B::settings, &S::picture)
                             .Field("_TxtCost", &B::settings, &S::cost)
                             .Field("_IconCoin", &B::settings, &S::coinIcon)
                             .Field("_Lock", &B::settings, &S::lock)
                             .Method("Click", &B::Click)
                             .Method("BuyCoins", &B::BuyCoins)
                             .Method("BuyWatchAds", &B::BuyWatchAds)
                             .Method("UnLockClick", &B::UnLockClick)
                             .Register();
const ShopKind kPropKind{&Func::PropUnLock, &Func::SetPropUnLock, &Func::GetWatchVideoPropShop,
                         &Func::SetWatchVideoPropShop, &LevelCTL::PropBuyPanel};

}  // namespace

BtnProp::BtnProp() : ShopItemButton(kPropKind) {}

void BtnProp::AfterSetItem(bool /*owned*/) {
  if (Func* profile = Profile(world())) _PropTemplate = LoadPropTemplate(*profile, ID);
}

void BtnProp::Choose() {
  // Prop 0 has no template on purpose, so only other IDs are reported. The empty template is
  // passed on in both cases.
  if (!_PropTemplate && ID != 0) log::Warn("null Props");
  if (GamePlayCTL* run = Run(world())) run->_CrePop(_PropTemplate);
}

void BtnProp::AfterVideoAsked() {
  if (MainMenuCTL* menu = MainMenu(world())) menu->CheckingDayPlaying();
}

}  // namespace bf
