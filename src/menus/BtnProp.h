#pragma once
// A prop of the prop shop. Choosing an unlocked one puts it on the prop place
// being set up.
#include "menus/ShopItemButton.h"
#include "platform/core/Template.h"

namespace bf {

class BtnProp : public ShopItemButton {
 public:
  BtnProp();
  void SetBtnProp(int id, const Sprite& picture, const std::string& name, int coin, int ads, const std::string& typeProp) {
    SetItem(id, picture, name, coin, ads, typeProp);
  }
  void Click() { Select(); }
  void HideLock() { ShowUnlocked(); }

  TemplateRef _PropTemplate;  // none for prop 0: choosing it empties the place

 protected:
  void Choose() override;
  void AfterSetItem(bool owned) override;
  void AfterVideoAsked() override;
};

}  // namespace bf
