#pragma once
// The real game scene in a headless world, with a services bridge whose
// rewarded adverts a test grants or withholds, driven the way the menus'
// buttons drive it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameScene.h"
#include "menus/BtnLevel.h"
#include "menus/BtnProp.h"
#include "menus/BtnStickMan.h"
#include "menus/BtnVehicle.h"
#include "menus/BuyPanel.h"
#include "menus/CoinDisplay.h"
#include "menus/LevelCTL.h"
#include "menus/MainMenuCTL.h"
#include "platform/core/World.h"
#include "platform/device/DeviceClock.h"
#include "platform/input/InputSystem.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/Label.h"
#include "profile/Func.h"
#include "run/GamePlayCTL.h"
#include "support/StandInBridge.h"
#include "time/DateFormat.h"
#include "time/TimeFormats.h"

namespace bf::test {

// The first button of the list with that id; none when there is none.
template <class Button>
Button* WithId(const std::vector<Ref<Button>>& buttons, int id) {
  for (const Ref<Button>& b : buttons) {
    if (b && b->ID == id) return b.Get();
  }
  return nullptr;
}

class MenuFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  // A fresh save in memory, on a device whose clock reads a fixed day out of
  // the seasonal event's window (the screens list the seasonal items in it).
  MenuFixture() : world_(WorldOptions{7u, {}}) {
    store_ = world_.SetService(SettingsStore::InMemory());
    device_ = static_cast<PresetDeviceClock*>(&DeviceClock::Use(
        world_, std::make_unique<PresetDeviceClock>(DateTime::Civil(2026, 3, 10, 9, 0, 0), 60, world_.time())));
    world_.AddSystem(std::make_unique<InputSystem>(world_));
    bridge_ = world_.CreateGameObject("TestBridge")->AddComponent<StandInBridge>();
  }

  // Loads the scene and runs its first frame (the screens build their buttons).
  // Unless the daily reward is due, the save has seen today's already (written
  // after the profile's first-launch reset), so its panel stays shut.
  void Open(bool dailyRewardDue = false) {
    ASSERT_NE(LoadGameScene(world_), nullptr);
    if (!dailyRewardDue) DailyRewardSeenOn(Today());
    Frames(1);
    menu_ = world_.GetService<MainMenuCTL>();
    catalogue_ = world_.GetService<LevelCTL>();
    run_ = world_.GetService<GamePlayCTL>();
    profile_ = world_.GetService<Func>();
    ASSERT_NE(menu_, nullptr);
    ASSERT_NE(catalogue_, nullptr);
    ASSERT_NE(run_, nullptr);
    ASSERT_NE(profile_, nullptr);
    coins_ = menu_->settings._Coins.Get();
    ASSERT_NE(coins_, nullptr);
  }

  DateTime Today() { return DeviceClock::Of(world_).LocalNow(); }
  // The save's last daily check was on `day`.
  void DailyRewardSeenOn(const DateTime& day) {
    store_->SetString("DailyCheckDate", FormatDate(day.Date(), TimeFormats::format));
    store_->SetInt("CurrentDay", day.Day());
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) world_.Tick(kFrame);
  }
  void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5f)); }

  static bool Shown(const Ref<GameObject>& object) { return object && object->activeSelf(); }
  template <class T>
  static bool Shown(const Ref<T>& widget) {
    return widget && widget->gameObject().activeSelf();
  }
  std::string Balance() const {
    const Label* label = coins_->settings._LabelListCoin.empty() ? nullptr : coins_->settings._LabelListCoin[0].Get();
    return label ? label->text() : "<none>";
  }

  BtnVehicle* Vehicle(int id) const { return WithId(catalogue_->_AllBtnVehicle, id); }
  BtnStickMan* StickMan(int id) const { return WithId(catalogue_->_AllBtnStick, id); }
  BtnProp* Prop(int id) const { return WithId(catalogue_->_AllBtnProps, id); }
  BtnLevel* MapButton(int id) const { return WithId(catalogue_->_AllLevels, id); }

  PresetDeviceClock* device_ = nullptr;
  World world_;
  SettingsStore* store_ = nullptr;
  StandInBridge* bridge_ = nullptr;
  MainMenuCTL* menu_ = nullptr;
  LevelCTL* catalogue_ = nullptr;
  CoinDisplay* coins_ = nullptr;
  GamePlayCTL* run_ = nullptr;
  Func* profile_ = nullptr;
};

}  // namespace bf::test
