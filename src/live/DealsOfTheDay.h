#pragma once
// The deals of the day: four offers drawn from the deals file, on offer for
// 24 hours from the draw, then hidden until a new set is drawn 72 hours after
// it. The panel opens by itself at menu start once the daily reward is dealt
// with, while some deal is unclaimed. The set and its claims are kept under
// "MyDealsOfTheDay" (SettingDealsDay).
//
// The deals run on the trusted clock: they wait until MyTime has read the
// online time (or was set on the command line) and are never shown without it.
// A stored set that cannot be read or no longer fits the deals file is
// logged and drawn again.
#include <optional>
#include <vector>

#include "live/DataChildDealsOfTheDay.h"
#include "live/SettingDealsDay.h"
#include "platform/core/Component.h"
#include "platform/core/Template.h"
#include "platform/ui/SceneEvent.h"

namespace bf {

class ChildDealsOfTheDay;
class Label;
class MyTime;
class World;

class DealsOfTheDay : public Component {
 public:
  struct Settings {
    Ref<Label> labelCountDown;
    Ref<GameObject> objButtonShowDealsDay;  // the main menu's button
    Ref<GameObject> objDealsDay;            // the panel
    TemplateRef preChildDeal;               // one card
    Ref<GameObject> _grid;                  // lays the cards out
    SceneEvent autoTweenEnable;             // the panel's closing animation
  };
  Settings settings;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void ShowDealsDay();
  void CloseDealsDay();
  // Hides the menu button; the menu's other buttons close up.
  void OnHidePack();

  // Appends a claimed deal's ID to the stored set.
  static void SaveDealsDayClaimed(World& world, int id);

  const std::vector<DataChildDealsOfTheDay>& deals() const { return deals_; }
  const std::vector<ChildDealsOfTheDay*>& cards() const { return cards_; }
  // The start-up is over: the set is shown, hidden or cannot be had this launch.
  bool isStartUpOver() const { return startUpOver_; }

 private:
  Routine StartUp();
  // The world's clock: the start-up goes on only once it is there and trusted,
  // and it lives for the whole launch.
  MyTime& Clock() const;
  // Four usable positions of the deals file, or none when it has fewer.
  std::vector<int> DrawPositions();
  // The stored set, or none when it is missing or damaged (then it is deleted).
  std::optional<SettingDealsDay> StoredSet();
  void MakeCards(const SettingDealsDay& set);
  void StartCountDown(const SettingDealsDay& set);

  std::vector<DataChildDealsOfTheDay> deals_;
  std::vector<ChildDealsOfTheDay*> cards_;
  bool startUpOver_ = false;
};

}  // namespace bf
