#pragma once
// The catalogue screens: one button per map, prop, stick man and vehicle of
// the catalogue, built on the first frame from the profile as it is then and
// kept in step with it afterwards; the shops' buy panels; the suggestion of a
// locked map to try after a video. Other features (daily reward, deals)
// unlock items through the UnLock...WithID operations so the buttons follow.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Template.h"
#include "platform/ui/Sprite.h"
#include "profile/CatalogueUnlocks.h"

namespace bf {

class BtnLevel;
class BtnProp;
class BtnStickMan;
class BtnVehicle;
class BuyPanel;
class Func;
class Label;
class Picture;

// The live features reach it as their world's CatalogueUnlocks.
class LevelCTL : public Component, public CatalogueUnlocks {
 public:
  struct Settings {
    TemplateRef _btnLevelTemplate;
    Ref<Transform> _GirdParent;  // holds the map buttons
    Ref<Transform> _ParentPosi;  // child i is where map button i goes
    std::vector<Sprite> _ImgMap;  // map pictures, by level name
    TemplateRef _BtnPropTemplate;
    Ref<GameObject> _ParentProps;  // a grid
    int _PropSlots = 0;            // how many props the prop shop shows (ids 0 up)
    std::vector<Sprite> _ListSpritePropShop;
    TemplateRef _BtnStickManTemplate;
    Ref<GameObject> _GirdParentStickShop;
    std::vector<Sprite> _ListSpriteStickShop;
    TemplateRef _BtnVehicleTemplate;
    Ref<GameObject> _GridParentVehicle;
    std::vector<Sprite> _SpriteVehicle;
    Ref<BuyPanel> _BuyPanelProp;
    Ref<BuyPanel> _BuyPanelStick;
    Ref<BuyPanel> _BuyPanelVehicle;
    Ref<GameObject> _PnlSuggestMap;
    Ref<Picture> _ImgMapSuggest;
    Ref<Label> _TxtNameMapSuggest;
  };

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void CreateMap();
  void CreateProp();
  void InstantiateStickShop();
  void CreateVehicle();

  // The map button whose start panel opens; the one open before closes.
  void ClickShowLevel(BtnLevel* btnLevel);
  // The button's start panel closed.
  void ForgetLevel(const BtnLevel* btnLevel);
  // Closes the open start panel; false when none is open.
  bool CloseOpenLevel();
  void AnimShowBtnLevelMap();

  // The picture of that name in the matching list; an empty sprite when none.
  Sprite GetSprMap(const std::string& nameMap) const;
  Sprite GetSprProp(const std::string& nameProp) const;
  Sprite GetSprStick(const std::string& nameStick) const;
  Sprite GetSprVehicle(const std::string& nameVehicle) const;
  // "x:y" as (x, y, 0), whatever the device's number format.
  static Vec3 ConvertStringToVecTor3(const std::string& stri);

  void UnLockMapWithID(int ID);
  void UnLockPropWithID(int ID);
  void UnLockStickShopWithID(int ID);
  void UnLockVehicleWithID(int ID);

  // CatalogueUnlocks: the matching operation above; a button for the item;
  // its picture; the prop screen's slots.
  void UnLockWithID(CatalogueKind kind, int id) override;
  bool IsListed(CatalogueKind kind, int id) const override;
  Sprite ItemSprite(CatalogueKind kind, const std::string& name) const override;
  int PropSlotCount() const override;

  BuyPanel* PropBuyPanel() const;
  BuyPanel* StickBuyPanel() const;
  BuyPanel* VehicleBuyPanel() const;

  void ResetPosiScroll();
  // The first locked item of the shop goes into its buy panel.
  void CheckShowNextBuyVehicle();
  void CheckShowNextBuyStick();
  void CheckShowNextBuyProp();

  // Offers a random locked map (never the last one) to try after a video.
  void SetSuggestMap();
  void PlayNowSuggest();
  void Later();
  bool SuggestionShown() const;

  Settings settings;
  std::vector<Ref<BtnLevel>> _AllLevels;
  Ref<BtnLevel> _BtnCurrentLevel;
  std::vector<Ref<BtnProp>> _AllBtnProps;  // one slot per prop id; empty for props not listed
  std::vector<Ref<BtnStickMan>> _AllBtnStick;
  std::vector<Ref<BtnVehicle>> _AllBtnVehicle;
  TemplateRef ThisMapSuggest;

 private:
  template <class Button>
  Button* CopyButton(const TemplateRef& original, GameObject* parent);
  // Appends `id` to the profile's list and gives the first button with it the unlocked look.
  template <class Button, class Look>
  void UnlockWithId(std::vector<int> (Func::*read)() const, void (Func::*store)(const std::vector<int>&),
                    const std::vector<Ref<Button>>& buttons, int id, Look look);
  void ResetScrollLater();
};

}  // namespace bf
