#pragma once
// A vehicle of the vehicle shop. Choosing an unlocked one puts it under the
// stick man (until the game is closed: the choice is not stored).
#include "menus/ShopItemButton.h"

namespace bf {

class BtnVehicle : public ShopItemButton {
 public:
  BtnVehicle();
  void SetBtnVehicle(int id, const Sprite& picture, const std::string& name, int coin, int ads,
                     const std::string& typeVehicle) {
    SetItem(id, picture, name, coin, ads, typeVehicle);
  }
  void SetPoseString() { Select(); }
  void HideLock() { ShowUnlocked(); }

 protected:
  void Choose() override;
};

}  // namespace bf
