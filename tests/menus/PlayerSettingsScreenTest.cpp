// The settings panel's player settings and controls in the real game scene:
// its buttons store and apply a value at once, and its controls rows take
// the next key or pad button as a new binding.
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "game/ControlBindings.h"
#include "game/PlayerSettings.h"
#include "menus/ControlsPanel.h"
#include "menus/PlayerSettingsPanel.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/KeyboardFocus.h"
#include "platform/ui/UISystem.h"

namespace bf {
namespace {

class SettingsScreen : public test::MenuFixture {
 protected:
  // Runs before each test and leaves the settings panel open with both of its parts found. Open()
  // has to come first, since it is what fills menu_ and store_.
  void SetUp() override {
    // The queue is reached through static calls and not through world_, so a key left down by one
    // test would outlive that test's world. It is emptied here and again in TearDown.
    InputQueue::Reset();
    Open();
    menu_->ActiveSetting();
    Frames(1);
    prefsPanel = world_.FindObjectOfType<PlayerSettingsPanel>();
    controls = world_.FindObjectOfType<ControlsPanel>();
    ASSERT_NE(prefsPanel, nullptr);
    ASSERT_NE(controls, nullptr);
  }
  void TearDown() override { InputQueue::Reset(); }
  // Clicks the button at `path` under the settings window.
  void Click(const std::string& path) {
    Transform* node = menu_->settings._PnlSetting->transform().Find("Window/" + path);
    ASSERT_NE(node, nullptr) << path;
    auto* button = node->gameObject().GetComponent<Button>();
    ASSERT_NE(button, nullptr) << path;
    // The click goes straight to the button, without a pointer. The frame after it lets the scene
    // react before the caller checks anything; in the rebind tests, it also passes before the new
    // key goes down.
    button->Click();
    Frames(1);
  }
  static std::string Text(const Ref<Label>& label) { return label ? label->text() : "<none>"; }

  PlayerSettingsPanel* prefsPanel = nullptr;
  ControlsPanel* controls = nullptr;
};

TEST_F(SettingsScreen, EachButtonStoresItsSettingAndAppliesItAtOnce) {
  EXPECT_EQ(Text(prefsPanel->settings._TxtMaster), "100%");
  // Two presses take the volume from 100% to 80%, a tenth each. The value is then checked in three
  // places: the save, the live mix and the label.
  Click("MasterRow/Master/Less");
  Click("MasterRow/Master/Less");
  EXPECT_FLOAT_EQ(store_->GetFloat(keys::kMasterVolume), 0.8f);
  EXPECT_FLOAT_EQ(AudioSystem::Of(world_).mix().master, 0.8f);
  EXPECT_EQ(Text(prefsPanel->settings._TxtMaster), "80%");
  Click("MusicRow/Music/More");
  // The fallback of -1 tells a stored 1.0 from a key that was never written, which would read as
  // -1 and fail.
  EXPECT_FLOAT_EQ(store_->GetFloat(keys::kMusicVolume, -1.0f), 1.0f) << "held at the top";

  Click("BloodRow/Blood/More");
  EXPECT_EQ(store_->GetInt(keys::kBloodLevel), 1);
  EXPECT_EQ(Text(prefsPanel->settings._TxtBlood), "Reduced");
  // With the press above, three in all end at 2, "Off": the row stops at its last level and does
  // not wrap round to the first.
  Click("BloodRow/Blood/More");
  Click("BloodRow/Blood/More");
  EXPECT_EQ(store_->GetInt(keys::kBloodLevel), 2);
  EXPECT_EQ(Text(prefsPanel->settings._TxtBlood), "Off");

  Click("UiScaleRow/UiScale/More");
  EXPECT_FLOAT_EQ(store_->GetFloat(keys::kUiScale), 1.1f);
  EXPECT_FLOAT_EQ(UISystem::Of(world_).userScale(), 1.1f);
  Click("WindowSizeRow/WindowSize/More");
  EXPECT_EQ(store_->GetString(keys::kWindowSize), "1600x900");
  EXPECT_EQ(Text(prefsPanel->settings._TxtWindowSize), "1600x900");
  Click("FullScreenRow/FullScreen");
  EXPECT_EQ(store_->GetInt(keys::kFullScreen), 1);
  EXPECT_EQ(Text(prefsPanel->settings._TxtFullScreen), "On");
}

TEST_F(SettingsScreen, ARebindTakesTheNextKeyNotThePressThatStartedIt) {
  // Row 0 is Force, row 1 Eject and row 2 Pause; the key and pad labels are indexed by the same
  // row number.
  EXPECT_EQ(Text(controls->settings._TxtKeys[0]), "Space");
  EXPECT_EQ(Text(controls->settings._TxtPads[0]), "A / Trigger");
  Click("Controls/Row0/Key");
  EXPECT_EQ(Text(controls->settings._TxtKeys[0]), "Press a key");
  EXPECT_FALSE(world_.FindObjectOfType<KeyboardFocus>()->enabled()) << "the focus rests while it waits";
  InputQueue::KeyDown(Key::K);
  Frames(1);
  InputQueue::KeyUp(Key::K);
  // The frames after the release let the rebind finish before the keyboard focus is expected back.
  Frames(3);
  EXPECT_EQ(ControlBindings::Of(world_).Binding(GameAction::Force).key, Key::K);
  EXPECT_EQ(store_->GetString("KeyForce"), "K");
  EXPECT_EQ(Text(controls->settings._TxtKeys[0]), "K");
  EXPECT_TRUE(world_.FindObjectOfType<KeyboardFocus>()->enabled());

  Click("Controls/Row1/Pad");  // eject
  InputQueue::PadDown(PadButton::Y);
  Frames(1);
  EXPECT_EQ(ControlBindings::Of(world_).Binding(GameAction::Eject).pad, PadButton::Y);
  InputQueue::PadUp(PadButton::Y);

  Click("Controls/Row2/Key");  // pause
  // Escape ends the wait without being bound: Pause keeps P, and the panel no longer waits.
  InputQueue::KeyDown(Key::Escape);
  Frames(1);
  EXPECT_EQ(ControlBindings::Of(world_).Binding(GameAction::Pause).key, Key::P) << "Escape gives up";
  EXPECT_FALSE(controls->waiting());
}

// Unlike Escape, a reserved key gets an answer: C leaves Force on Space and puts the reason in the
// hint label.
TEST_F(SettingsScreen, AKeyTheGameKeepsIsRefusedWithAHint) {
  Click("Controls/Row0/Key");
  InputQueue::KeyDown(Key::C);
  Frames(1);
  EXPECT_EQ(ControlBindings::Of(world_).Binding(GameAction::Force).key, Key::Space);
  EXPECT_EQ(Text(controls->settings._TxtHint), "That key is the game's own");
}

}  // namespace
}  // namespace bf
