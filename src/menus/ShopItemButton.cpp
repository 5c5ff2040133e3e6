/*
 * Carries out set-up, selecting and unlocking for the shops' item buttons. kind_ holds member
 * pointers to the profile's owned list and video counters and to the catalogue's buy panel, so one
 * set of steps serves different kinds. Coins and videos both end in UnLockClick, which stores the
 * id and goes through Select to Choose and the buy panel. Profile, main menu and catalogue are
 * looked up at each use and may be null.
 */
#include "menus/ShopItemButton.h"

#include <algorithm>

#include "menus/BuyPanel.h"
#include "menus/ItemLook.h"
#include "menus/LevelCTL.h"
#include "menus/MainMenuCTL.h"
#include "menus/MenuPeers.h"
#include "platform/core/World.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "profile/Func.h"
#include "run/RunWidgets.h"

namespace bf {

void ShopItemButton::SetItem(int id, const Sprite& itemSprite, const std::string& nameOfItem, int coin, int ads,
                             const std::string& itemType) {
  ID = id;
  sprite = itemSprite;
  itemName = nameOfItem;
  type = itemType;
  if (Picture* picture = settings.picture.Get(); picture && !sprite.empty()) picture->SetSprite(sprite);
  ShowName(settings.name, itemName);
  Show(settings.coinIcon, !seasonal());
  if (Label* cost = settings.cost.Get()) cost->SetText(seasonal() ? SeasonalMarker(type) : std::to_string(coin));

  Func* profile = Profile(world());
  const bool owned = Owned();
  // An owned item leaves _CostCoin and _CostWatchVideo as they were; BuyCoins and BuyWatchAds
  // unlock nothing for an owned item.
  if (owned) {
    ShowUnlocked();
  } else {
    ShowLocked();
    _CostCoin = coin;
    if (profile) {
      // The counter is stored per id, so videos watched before a restart still count.
      if (ads != 0 && StoredVideos(*profile) == 0) StoreVideos(*profile, ads);
      // A stored 0 counts as not started. With ads = 3 the first set-up stores 3; after one video
      // a new set-up reads 2 and keeps it.
      _CostWatchVideo = StoredVideos(*profile);
    }
  }
  AfterSetItem(owned);
}

// Without a profile the item counts as locked.
bool ShopItemButton::Owned() const {
  const Func* profile = Profile(world());
  if (!profile) return false;
  const std::vector<int> ids = (profile->*kind_.owned)();
  return std::find(ids.begin(), ids.end(), ID) != ids.end();
}

int ShopItemButton::StoredVideos(const Func& profile) const { return (profile.*kind_.videos)(ID); }

void ShopItemButton::StoreVideos(Func& profile, int count) const { (profile.*kind_.storeVideos)(ID, count); }

void ShopItemButton::ShowLocked() {
  ShowLockedLook(settings.picture.Get(), true);
  Show(settings.lock, true);
}

void ShopItemButton::ShowUnlocked() {
  ShowLockedLook(settings.picture.Get(), false);
  Show(settings.lock, false);
}

void ShopItemButton::FillBuyPanel() {
  const LevelCTL* catalogue = Catalogue(world());
  if (BuyPanel* panel = catalogue ? (catalogue->*kind_.panel)() : nullptr) panel->SetBuy(*this);
}

void ShopItemButton::Select() {
  if (Owned()) Choose();
  FillBuyPanel();
  if (MainMenuCTL* menu = MainMenu(world())) menu->ClickButton();
}

void ShopItemButton::BuyCoins() {
  if (seasonal()) {
    ShowSeasonPanel(world());
    return;
  }
  Func* profile = Profile(world());
  // The price itself is enough: with a price of 300, 300 coins buy the item and 299 do not.
  MainMenuCTL* menu = MainMenu(world());
  // Nobody pays twice for an item already owned.
  if (!profile || !menu || Owned() || profile->Coin() < static_cast<float>(_CostCoin)) return;
  menu->SetCoin(_CostCoin, 0.0f);
  UnLockClick();
  FillBuyPanel();
  menu->ClickButton();
  AfterCoinsSpent();
}

void ShopItemButton::BuyWatchAds() {
  // With no video left to watch a video unlocks nothing (a coins-only item stays coins-only).
  MainMenuCTL* menu = MainMenu(world());
  if (!menu || _CostWatchVideo <= 0 || Owned()) return;
  // The reward arrives later, when this button may be gone, so the callback holds a Ref and does
  // nothing once that is null.
  menu->RewardAds([self = Ref<ShopItemButton>(this)] {
    ShopItemButton* item = self.Get();
    if (!item) return;
    item->_CostWatchVideo -= 1;
    if (Func* profile = Profile(item->world())) item->StoreVideos(*profile, item->_CostWatchVideo);
    // With two videos left, the first stores 1 and only updates the buy panel; the second stores 0
    // and unlocks.
    if (item->_CostWatchVideo <= 0) item->UnLockClick();
    item->FillBuyPanel();
  });
  menu->ClickButton();
  AfterVideoAsked();
}

// The id must be stored before Select runs, because Select asks Owned() and calls Choose only for
// an owned item.
void ShopItemButton::UnLockClick() {
  if (Func* profile = Profile(world())) {
    std::vector<int> ids = (profile->*kind_.owned)();
    ids.push_back(ID);
    (profile->*kind_.storeOwned)(ids);
  }
  ShowUnlocked();
  Select();
}

}  // namespace bf
