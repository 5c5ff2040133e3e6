#pragma once
// A map of the map screen: its picture, name and price, and a start panel
// that opens on a tap with the controls the map's state allows (play an
// unlocked map; unlock a locked one with coins, or try it after a video).
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Template.h"
#include "platform/ui/Sprite.h"

namespace bf {

class Label;
class Picture;
class TweenScale;

class BtnLevel : public Component {
 public:
  struct Settings {
    Ref<Label> _TxtNameLevel;
    Ref<Label> _TxtNameLevel2;  // hidden while the start panel is open
    Ref<Label> _TxtCost;
    Ref<Picture> _ImgMap;
    Ref<GameObject> Lock;       // the locked map's marker
    Ref<GameObject> _BtnPlay;   // the unlocked map's play control
    std::vector<Ref<GameObject>> _LockedControls;  // the locked map's unlock and trial controls
    Ref<Picture> _SpriteDot;    // status dot
    Sprite _SpriteDotUnlocked;  // the unlocked dot, the sprite named "zc"
    Ref<TweenScale> _BtnStartMap;  // opens and closes the start panel
    Ref<TweenScale> _tweenScale;   // the button's appear animation
    Ref<GameObject> _GridBtnBuy;   // the start panel's controls
  };

  void SetLevel(int id, const std::string& nameLevel, int cost, const Sprite& sprite);
  void Unlock();
  void AnimShowMap(float delay);
  // Play: a run on this map (an unlocked map only).
  void Click();
  void ClickShowMap();
  void BuyUnLock();
  void PlayTest();

  bool Owned() const;
  bool StartPanelOpen() const { return open_; }

  Settings settings;
  int ID = 0;
  TemplateRef _ThisMap;
  int _Cost = 0;
  std::string nameLevel;

 private:
  void StartRun(bool trial);
  bool open_ = false;
};

}  // namespace bf
