/*
 * Shows one shop item in large form and passes purchases back to it. SetBuy remembers the item and
 * redraws the panel from its fields, with the buy buttons and prices depending on whether it is
 * owned. BuyCoins and BuyWatchAds hold no purchase logic: they call the remembered item's methods
 * of the same name, so a press here and a press on the item's own button take the same path.
 */
#include "menus/BuyPanel.h"

#include <string>

#include "localization/GameLanguage.h"
#include "menus/ItemLook.h"
#include "menus/ShopItemButton.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "run/RunWidgets.h"

namespace bf {

namespace {

using B = BuyPanel;
using S = BuyPanel::Settings;
const bool kRegistered = ComponentRegistrar<B>("BuyPanel")
                             .Field("_BtnBuyCoin", &B::settings, &S::_BtnBuyCoin)
                             .Field("_BtnBuyAds", &B::settings, &S::_BtnBuyAds)
                             .Field("_TxtCoinBuy", &B::settings, &S::_TxtCoinBuy)
                             .Field("_TxtWatchVideoBuy", &B::settings, &S::_TxtWatchVideoBuy)
                             .Field("_TxtName", &B::settings, &S::_TxtName)
                             .Field("_TxtTrait", &B::settings, &S::_TxtTrait)
                             .Field("_SpriteShowInShop", &B::settings, &S::_SpriteShowInShop)
                             .Field("iconCoins", &B::settings, &S::iconCoins)
                             .Field("_Grid", &B::settings, &S::_Grid)
                             .Method("BuyCoins", &B::BuyCoins)
                             .Method("BuyWatchAds", &B::BuyWatchAds)
                             .Register();

void ShowButton(const Ref<Button>& button, bool shown) {
  if (Button* b = button.Get()) b->gameObject().SetActive(shown);
}

}  // namespace

void BuyPanel::SetBuy(ShopItemButton& item) {
  shown_ = Ref<ShopItemButton>(&item);
  const bool owned = item.Owned();
  Picture* large = settings._SpriteShowInShop.Get();
  // An owned item has nothing left to buy, so both buttons go and the price and video labels are
  // not rewritten.
  if (owned) {
    ShowButton(settings._BtnBuyCoin, false);
    ShowButton(settings._BtnBuyAds, false);
  } else {
    ShowButton(settings._BtnBuyCoin, true);
    // No video button for an item that videos cannot unlock.
    ShowButton(settings._BtnBuyAds, item._CostWatchVideo > 0);
    // A seasonal item has no coin price to show: the coin icon is hidden and the price label
    // carries a marker chosen by the item's type.
    Show(settings.iconCoins, !item.seasonal());
    if (Label* price = settings._TxtCoinBuy.Get()) {
      price->SetText(item.seasonal() ? SeasonalMarker(item.type) : std::to_string(item._CostCoin));
    }
    // With 3 videos left the label reads "3", a space and the translated word for "Times".
    if (Label* videos = settings._TxtWatchVideoBuy.Get()) videos->SetText(std::to_string(item._CostWatchVideo) + " " + GameLanguage::getText("Times"));
  }
  ShowLockedLook(large, !owned);
  if (large && !item.sprite.empty()) large->SetSprite(item.sprite);
  ShowName(settings._TxtName, item.itemName);
  if (Label* trait = settings._TxtTrait.Get()) {
    // The label is switched on again for an item that has a trait, since the item shown before may
    // have hidden it.
    trait->gameObject().SetActive(!item.trait.empty());
    if (!item.trait.empty()) ShowName(settings._TxtTrait, item.trait);
  }
  if (GameObject* grid = settings._Grid.Get()) {
    // Switching the grid off and on makes it lay out its children again. It comes last, after the
    // buttons and the trait have been shown or hidden.
    grid->SetActive(false);
    grid->SetActive(true);
  }
}

void BuyPanel::BuyCoins() {
  if (ShopItemButton* item = shown_.Get()) item->BuyCoins();
}

void BuyPanel::BuyWatchAds() {
  if (ShopItemButton* item = shown_.Get()) item->BuyWatchAds();
}

}  // namespace bf
