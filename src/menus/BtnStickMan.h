#pragma once
// A stick man of the stick man shop. Choosing an unlocked one makes him the
// current stick man of the run.
#include "menus/ShopItemButton.h"

namespace bf {

class BtnStickMan : public ShopItemButton {
 public:
  BtnStickMan();
  void SetStick(int id, const std::string& name, const Sprite& picture, int coin, int ads, const std::string& typeStick) {
    SetItem(id, picture, name, coin, ads, typeStick);
  }
  void SetClick() { Select(); }
  void HideUnLock() { ShowUnlocked(); }

 protected:
  void Choose() override;
  void AfterSetItem(bool owned) override;
  void AfterCoinsSpent() override;
};

}  // namespace bf
