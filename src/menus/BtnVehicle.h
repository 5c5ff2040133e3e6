#pragma once
// A vehicle of the vehicle shop. Choosing an unlocked one puts it under the
// stick man (until the game is closed: the choice is not stored).
#include "menus/ShopItemButton.h"

namespace bf {

class BtnVehicle : public ShopItemButton {
 public:
  void SetBtnVehicle(int id, const Sprite& picture, const std::string& name, int coin, int ads,
                     const std::string& typeVehicle) {
    SetItem(id, picture, name, coin, ads, typeVehicle);
  }
  void SetPoseString() { Select(); }
  void HideLock() { ShowUnlocked(); }

 protected:
  std::vector<int> OwnedIds(const Func& profile) const override;
  void StoreOwnedIds(Func& profile, const std::vector<int>& ids) const override;
  int StoredVideos(const Func& profile) const override;
  void StoreVideos(Func& profile, int count) const override;
  BuyPanel* Panel() const override;
  void Choose() override;
};

}  // namespace bf
