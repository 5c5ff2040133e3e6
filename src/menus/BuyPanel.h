#pragma once
// The buy panel of one shop: the item last chosen, large, with its name, its
// price and the videos still to watch. Its coin and video buttons send their
// clicks to that item (scene data says which of the item's operations each
// calls: BuyCoins, BuyWatchAds).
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
    Ref<Picture> _SpriteShowInShop;
    Ref<GameObject> iconCoins;
    Ref<GameObject> _Grid;  // laid out again whenever the panel changes (stick man shop)
  };

  void SetBuy(ShopItemButton& item);
  ShopItemButton* shownItem() const { return shown_.Get(); }

  Settings settings;

 private:
  Ref<ShopItemButton> shown_;
};

}  // namespace bf
