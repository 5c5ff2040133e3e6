#pragma once
// The world of the live features' tests: a fresh save in memory, a main menu
// that keeps what it is paid (FakeMainMenu), a device clock that starts at a
// chosen local time, the profile, and time that passes in frames of 1/60 s.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Resources.h"
#include "platform/core/Template.h"
#include "platform/core/World.h"
#include "platform/device/DeviceClock.h"
#include "platform/settings/SettingsStore.h"
#include "profile/Func.h"
#include "support/FakeMainMenu.h"

namespace bf::test {

class LiveFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  explicit LiveFixture(DateTime deviceStart, int utcOffsetMinutes = 60) {
    world_.SetService(SettingsStore::InMemory());
    world_.ProvideService<MainMenuCalls>(&menu_);
    device_ = static_cast<PresetDeviceClock*>(&DeviceClock::Use(
        world_, std::make_unique<PresetDeviceClock>(deviceStart, utcOffsetMinutes, world_.time())));
    profile_ = world_.CreateGameObject("Profile")->AddComponent<Func>();
  }
  ~LiveFixture() override { world_.WithdrawService<MainMenuCalls>(&menu_); }

  // A copy of a template of the game's content; its first frame has not run yet.
  GameObject* Copy(const std::string& path) {
    return world_.Instantiate(TemplateRef(world_.resources().LoadTemplate(path)));
  }
  void Seconds(float s) {
    for (int i = 0; i < static_cast<int>(s / kFrame + 0.999f); ++i) world_.Tick(kFrame);
  }

  World world_;
  FakeMainMenu menu_;
  PresetDeviceClock* device_ = nullptr;
  Func* profile_ = nullptr;
};

}  // namespace bf::test
