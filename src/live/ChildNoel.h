#pragma once
// One card of the seasonal panel: a seasonal item with its picture, got by
// watching a rewarded video while the event runs (the shops send the player
// here instead of selling it). Cards pop in one after another when shown.
#include <string>

#include "live/DailyType.h"
#include "platform/core/Component.h"

namespace bf {

class Label;
class Picture;
class Tween;

class ChildNoel : public Component {
 public:
  struct Settings {
    Ref<Tween> tws;  // the pop-in
    DailyType kind = DailyType::StickMan;  // the item's catalogue kind
    int idReward = 0;
    std::string nameReward;  // shown, and the key of its picture
    Ref<Label> labelName;
    Ref<Picture> imgItem;
    Ref<GameObject> objButtonGet;
    Ref<GameObject> objOwned;
  };
  Settings settings;

  void OnEnable() override;
  // A rewarded video, then the item is unlocked.
  void GetItem();

  bool IsOwned() const;

 private:
  void Display();
};

}  // namespace bf
