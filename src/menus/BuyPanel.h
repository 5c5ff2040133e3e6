#pragma once
// The buy panel of one shop: the item last chosen, large, with its name, its
// trait (a stick man's toughness), its price and the videos still to watch. Its coin and video buttons (scene
// data binds them to BuyCoins and BuyWatchAds here) act on that item.
#include "platform/core/Component.h"

namespace bf {

class Button;
class Label;
class Picture;
class ShopItemButton;

class BuyPanel : public Component {
 public:
  struct Settings {
    Ref<Button> _BtnBuyCoin;
    Ref<Button> _BtnBuyAds;
    Ref<Label> _TxtCoinBuy;
    Ref<Label> _TxtWatchVideoBuy;
    Ref<Label> _TxtName;
    Ref<Label> _TxtTrait;  // hidden for an item without a trait
    Ref<Picture> _SpriteShowInShop;
    Ref<GameObject> iconCoins;
    Ref<GameObject> _Grid;  // laid out again whenever the panel changes (stick man shop)
  };

  void SetBuy(ShopItemButton& item);
  ShopItemButton* shownItem() const { return shown_.Get(); }
  // The shown item's unlock with coins, or by one more video; nothing before an item is shown.
  void BuyCoins();
  void BuyWatchAds();

  Settings settings;

 private:
  Ref<ShopItemButton> shown_;
};

}  // namespace bf
