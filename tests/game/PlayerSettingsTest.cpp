/*
 * Checks how player preferences are read from a SettingsStore and handed to the engine. The
 * reading tests build PlayerSettings on an in-memory store that is empty or holds raw values under
 * the settings keys. The applying test writes through the setters of PlayerSettings::Of(world),
 * and PlayerSettings::Apply then passes the stored values to the audio mix, the UI scale and the
 * DisplayMode service.
 */
#include "game/PlayerSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <variant>

#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/UISystem.h"
#include "platform/window/DisplayMode.h"

namespace bf {
namespace {

TEST(PlayerSettings, AbsentValuesReadAsTheDefaults) {
  auto save = SettingsStore::InMemory();
  const PlayerSettings prefs(*save);
  EXPECT_EQ(prefs.masterVolume(), 1.0f);
  EXPECT_EQ(prefs.musicVolume(), 1.0f);
  EXPECT_EQ(prefs.effectsVolume(), 1.0f);
  EXPECT_FALSE(prefs.fullScreen());
  EXPECT_EQ(prefs.windowSize(), (WindowSize{1280, 720}));
  EXPECT_EQ(prefs.bloodLevel(), BloodLevel::Full);
  EXPECT_EQ(prefs.uiScale(), 1.0f);
}

TEST(PlayerSettings, ADamagedSaveReadsAsTheNearestGoodValue) {
  using Stored = std::variant<int, float, std::string>;
  struct Case {
    const char* key;
    Stored stored;
    // Returns a bool so that getters of different types fit in one table; expected serves only the
    // failure message.
    std::function<bool(const PlayerSettings&)> reads;
    const char* expected;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Numbers out of range go to the nearest bound: volume 3 reads as 1, and UI scale 40 as the
  // largest step. NaN, a value of the wrong type, an unknown level or malformed text gives the
  // default instead. A window size has to match as a whole, so one trailing blank is enough to
  // turn "1600x900 " into 1280x720.
  const Case cases[] = {
      {keys::kMasterVolume, 3.0f, [](auto& p) { return p.masterVolume() == 1.0f; }, "1"},
      {keys::kMusicVolume, -0.5f, [](auto& p) { return p.musicVolume() == 0.0f; }, "0"},
      {keys::kEffectsVolume, nan, [](auto& p) { return p.effectsVolume() == 1.0f; }, "1"},
      {keys::kEffectsVolume, std::string("loud"), [](auto& p) { return p.effectsVolume() == 1.0f; }, "1"},
      {keys::kFullScreen, 5, [](auto& p) { return !p.fullScreen(); }, "windowed"},
      {keys::kWindowSize, std::string("99999x1"), [](auto& p) { return p.windowSize() == WindowSize{1280, 720}; },
       "1280x720"},
      {keys::kWindowSize, std::string("1600x900 "), [](auto& p) { return p.windowSize() == WindowSize{1280, 720}; },
       "1280x720"},
      {keys::kWindowSize, std::string("1920x1080"), [](auto& p) { return p.windowSize() == WindowSize{1920, 1080}; },
       "1920x1080"},
      {keys::kBloodLevel, 9, [](auto& p) { return p.bloodLevel() == BloodLevel::Full; }, "full"},
      {keys::kBloodLevel, 2, [](auto& p) { return p.bloodLevel() == BloodLevel::Off; }, "off"},
      {keys::kUiScale, 40.0f, [](auto& p) { return p.uiScale() == PlayerSettings::UiScales().back(); }, "largest"},
      {keys::kUiScale, 0.0f, [](auto& p) { return p.uiScale() == PlayerSettings::UiScales().front(); }, "smallest"},
  };
  for (const Case& c : cases) {
    // A new store for each row keeps one bad value from reaching the next row.
    auto save = SettingsStore::InMemory();
    // Picks the setter by the type held, so a row can put text under a key that is read as a
    // float, as "loud" does.
    std::visit([&](const auto& v) {
      using T = std::decay_t<decltype(v)>;
      if constexpr (std::is_same_v<T, int>) save->SetInt(c.key, v);
      else if constexpr (std::is_same_v<T, float>) save->SetFloat(c.key, v);
      else save->SetString(c.key, v);
    }, c.stored);
    EXPECT_TRUE(c.reads(PlayerSettings(*save))) << c.key << " should read as " << c.expected;
  }
}

// Records what it is told in place of a real window. It starts windowed at 0x0, which differs from
// the values applied, so a call that never comes is noticed.
class RecordingDisplay final : public DisplayMode {
 public:
  void SetFullscreen(bool on) override { full = on; }
  bool fullscreen() const override { return full; }
  void SetWindowSize(int width, int height) override { size = {width, height}; }
  bool full = false;
  WindowSize size{0, 0};
};

TEST(PlayerSettings, ApplyingHandsEverySettingToTheEngine) {
  World world;
  PlayerSettings prefs = PlayerSettings::Of(world);
  prefs.SetMasterVolume(0.5f);
  prefs.SetMusicVolume(0.2f);
  prefs.SetEffectsVolume(0.8f);
  prefs.SetFullScreen(true);
  prefs.SetWindowSize({1600, 900});
  prefs.SetUiScale(1.25f);
  RecordingDisplay display;
  // Provided only after the setters have run, so what it records does not come from them.
  world.ProvideService<DisplayMode>(&display);
  PlayerSettings::Apply(world);
  const AudioSystem::Mix& mix = AudioSystem::Of(world).mix();
  EXPECT_FLOAT_EQ(mix.master, 0.5f);
  EXPECT_FLOAT_EQ(mix.music, 0.2f);
  EXPECT_FLOAT_EQ(mix.effects, 0.8f);
  EXPECT_FLOAT_EQ(UISystem::Of(world).userScale(), 1.25f);
  EXPECT_TRUE(display.full);
  EXPECT_EQ(display.size, (WindowSize{1600, 900}));
  // display is destroyed before world because it was declared later. Without this call the world
  // would be left holding a pointer to a dead object.
  world.WithdrawService<DisplayMode>(&display);
}

}  // namespace
}  // namespace bf
