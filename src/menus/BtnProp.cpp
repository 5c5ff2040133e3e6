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
}  // namespace

std::vector<int> BtnProp::OwnedIds(const Func& profile) const { return profile.PropUnLock(); }
void BtnProp::StoreOwnedIds(Func& profile, const std::vector<int>& ids) const { profile.SetPropUnLock(ids); }
int BtnProp::StoredVideos(const Func& profile) const { return profile.GetWatchVideoPropShop(ID); }
void BtnProp::StoreVideos(Func& profile, int count) const { profile.SetWatchVideoPropShop(ID, count); }

BuyPanel* BtnProp::Panel() const {
  LevelCTL* catalogue = Catalogue(world());
  return catalogue ? catalogue->PropBuyPanel() : nullptr;
}

void BtnProp::AfterSetItem(bool /*owned*/) {
  if (Func* profile = Profile(world())) _PropTemplate = LoadPropTemplate(*profile, ID);
}

void BtnProp::Choose() {
  if (!_PropTemplate && ID != 0) log::Warn("null Props");
  if (GamePlayCTL* run = Run(world())) run->_CrePop(_PropTemplate);
}

void BtnProp::AfterVideoAsked() {
  if (MainMenuCTL* menu = MainMenu(world())) menu->CheckingDayPlaying();
}

}  // namespace bf
