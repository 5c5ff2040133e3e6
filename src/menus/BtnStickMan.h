#pragma once
// A stick man of the stick man shop. Choosing an unlocked one makes him the
// current stick man of the run.
#include "menus/ShopItemButton.h"

namespace bf {

class BtnStickMan : public ShopItemButton {
 public:
  void SetStick(int id, const std::string& name, const Sprite& picture, int coin, int ads, const std::string& typeStick) {
    SetItem(id, picture, name, coin, ads, typeStick);
  }
  void SetClick() { Select(); }
  void HideUnLock() { ShowUnlocked(); }

 protected:
  std::vector<int> OwnedIds(const Func& profile) const override;
  void StoreOwnedIds(Func& profile, const std::vector<int>& ids) const override;
  int StoredVideos(const Func& profile) const override;
  void StoreVideos(Func& profile, int count) const override;
  BuyPanel* Panel() const override;
  void Choose() override;
  void AfterSetItem(bool owned) override;
  void AfterCoinsSpent() override;
};

}  // namespace bf
