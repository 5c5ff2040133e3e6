#pragma once
// What the prop, stick man and vehicle buttons of the shops share: the
// set-up from a catalogue entry, the locked and unlocked looks, unlocking
// with coins or with rewarded videos, and selecting. Each kind (BtnProp,
// BtnStickMan, BtnVehicle) gives its ShopKind and says what choosing an
// unlocked item does.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Sprite.h"

namespace bf {

class BuyPanel;
class Func;
class Label;
class LevelCTL;
class Picture;

// Where one kind of item keeps its unlocks and its videos still to watch
// (per id), and which buy panel shows it.
struct ShopKind {
  std::vector<int> (Func::*owned)() const;
  void (Func::*storeOwned)(const std::vector<int>&);
  int (Func::*videos)(int) const;
  void (Func::*storeVideos)(int, int);
  BuyPanel* (LevelCTL::*panel)() const;
};

class ShopItemButton : public Component {
 public:
  struct Settings {
    Ref<Label> name;
    Ref<Picture> picture;
    Ref<Label> cost;
    Ref<GameObject> coinIcon;
    Ref<GameObject> lock;
  };

  // Set-up from the catalogue: id, picture, name, coin price, videos, seasonal type.
  void SetItem(int id, const Sprite& sprite, const std::string& itemName, int coin, int ads, const std::string& itemType);
  // Select: an unlocked item is chosen; any item is shown in the buy panel.
  void Select();
  // Unlock with coins; a seasonal item opens the seasonal panel instead.
  void BuyCoins();
  // One rewarded video toward the unlock (none while no video is left to watch).
  void BuyWatchAds();
  // Unlocked now: stored, shown and chosen.
  void UnLockClick();
  // The unlocked look.
  void ShowUnlocked();

  bool Owned() const;
  bool seasonal() const { return !type.empty(); }

  Settings settings;
  int ID = 0;
  int _CostCoin = 0;
  int _CostWatchVideo = 0;  // videos still to watch
  Sprite sprite;
  std::string itemName;
  std::string type;  // seasonal marker; empty for an ordinary item
  // Text id of the line the buy panel shows under the name (how easily a
  // stick man tears); empty: no line.
  std::string trait;

 protected:
  explicit ShopItemButton(const ShopKind& kind) : kind_(kind) {}
  // What choosing an unlocked item of this kind does.
  virtual void Choose() = 0;
  // Kind-specific steps of set-up (after the look), of a purchase and of a video request.
  virtual void AfterSetItem(bool /*owned*/) {}
  virtual void AfterCoinsSpent() {}
  virtual void AfterVideoAsked() {}

  void FillBuyPanel();

 private:
  void ShowLocked();
  int StoredVideos(const Func& profile) const;
  void StoreVideos(Func& profile, int count) const;

  const ShopKind& kind_;
};

}  // namespace bf
