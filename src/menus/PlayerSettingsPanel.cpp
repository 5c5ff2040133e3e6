/*
 * Shows the player's settings as label texts and changes them by single steps. Each handler passes
 * a small edit to Change, which runs it on the settings, applies the result to sound, display or
 * interface scale, plays the click and rewrites the labels. The panel keeps no copy of a value:
 * Refresh reads all of them again, each frame and after each change, so changes made elsewhere
 * show up too.
 */
#include "menus/PlayerSettingsPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "game/ParticlesManager.h"
#include "game/PlayerSettings.h"
#include "localization/GameLanguage.h"
#include "menus/MainMenuCTL.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Math.h"
#include "platform/core/World.h"
#include "platform/ui/Label.h"
#include "ragdoll/StickMan.h"
#include "run/GamePlayCTL.h"

namespace bf {

namespace {

using S = PlayerSettingsPanel::Settings;
// Handlers are bound by these strings, so they must not change along with the C++ names.
const bool kRegistered = ComponentRegistrar<PlayerSettingsPanel>("PlayerSettingsPanel")
                             .Field("_TxtMaster", &PlayerSettingsPanel::settings, &S::_TxtMaster)
                             .Field("_TxtMusic", &PlayerSettingsPanel::settings, &S::_TxtMusic)
                             .Field("_TxtEffects", &PlayerSettingsPanel::settings, &S::_TxtEffects)
                             .Field("_TxtFullScreen", &PlayerSettingsPanel::settings, &S::_TxtFullScreen)
                             .Field("_TxtWindowSize", &PlayerSettingsPanel::settings, &S::_TxtWindowSize)
                             .Field("_TxtBlood", &PlayerSettingsPanel::settings, &S::_TxtBlood)
                             .Field("_TxtUiScale", &PlayerSettingsPanel::settings, &S::_TxtUiScale)
                             .Method("StepMaster", &PlayerSettingsPanel::StepMaster)
                             .Method("StepMusic", &PlayerSettingsPanel::StepMusic)
                             .Method("StepEffects", &PlayerSettingsPanel::StepEffects)
                             .Method("ToggleFullScreen", &PlayerSettingsPanel::ToggleFullScreen)
                             .Method("StepWindowSize", &PlayerSettingsPanel::StepWindowSize)
                             .Method("StepBlood", &PlayerSettingsPanel::StepBlood)
                             .Method("StepUiScale", &PlayerSettingsPanel::StepUiScale)
                             .Register();

void Write(const Ref<Label>& label, const std::string& text) {
  // Refresh runs every frame, so the text is set only when it differs, sparing the label needless
  // updates.
  if (Label* l = label.Get(); l != nullptr && l->text() != text) l->SetText(text);
}

// Rounds instead of cutting off: a float just below 0.7 gives 70%, not 69%. Shares above 1 are
// fine, so a scale of 1.25 reads 125%.
std::string Percent(float share) { return fmt::format("{}%", static_cast<int>(std::lround(share * 100.0f))); }

// The volume one step of 10% away, on the 10% grid.
float StepVolume(float volume, int step) {
  // Snaps to the grid first, then moves: 0.34 upwards is 3 + 1 steps, so 0.4, and 1.0 upwards
  // would be 1.1 but is held at 1. A step of 0 counts as down, here and in the other steppers.
  const float steps = std::round(volume / PlayerSettings::kVolumeStep) + static_cast<float>(step > 0 ? 1 : -1);
  return Clamp01(steps * PlayerSettings::kVolumeStep);
}

// The entry `step` away from the one nearest `value`, held at the ends.
template <class T, class Distance>
std::size_t StepIndex(const std::vector<T>& list, const T& value, int step, Distance distance) {
  // The list must not be empty. On a tie the earlier entry wins, since only a strictly smaller
  // distance replaces it.
  std::size_t nearest = 0;
  for (std::size_t i = 1; i < list.size(); ++i) {
    if (distance(list[i], value) < distance(list[nearest], value)) nearest = i;
  }
  // Signed on purpose: one down from index 0 has to be -1 for the clamp to bring it back to 0,
  // where an unsigned index would wrap to a huge value.
  const long moved = static_cast<long>(nearest) + (step > 0 ? 1 : -1);
  return static_cast<std::size_t>(std::clamp(moved, 0L, static_cast<long>(list.size()) - 1));
}

std::string BloodText(BloodLevel level) {
  switch (level) {
    case BloodLevel::Full: return GameLanguage::getText("BloodFull");
    case BloodLevel::Reduced: return GameLanguage::getText("BloodReduced");
    case BloodLevel::Off: return GameLanguage::getText("Off");
  }
  return {};
}

}  // namespace

void PlayerSettingsPanel::Start() { Refresh(); }

// Every frame while shown: a language change reaches the labels too.
void PlayerSettingsPanel::Update() { Refresh(); }

void PlayerSettingsPanel::Refresh() {
  const PlayerSettings prefs = PlayerSettings::Of(world());
  Write(settings._TxtMaster, Percent(prefs.masterVolume()));
  Write(settings._TxtMusic, Percent(prefs.musicVolume()));
  Write(settings._TxtEffects, Percent(prefs.effectsVolume()));
  Write(settings._TxtFullScreen, GameLanguage::getText(prefs.fullScreen() ? "On" : "Off"));
  Write(settings._TxtWindowSize, WindowSizeText(prefs.windowSize()));
  Write(settings._TxtBlood, BloodText(prefs.bloodLevel()));
  Write(settings._TxtUiScale, Percent(prefs.uiScale()));
}

// `prefs` is a local object dropped at the end, so an edit lasts only because its setter writes
// through to what PlayerSettings::Of reads next. A null `apply` means that the caller brings the
// change into effect itself.
void PlayerSettingsPanel::Change(const std::function<void(PlayerSettings&)>& change, void (*apply)(World&)) {
  PlayerSettings prefs = PlayerSettings::Of(world());
  change(prefs);
  if (apply != nullptr) apply(world());
  // After the change: the click of the effects volume says how loud effects now are.
  if (auto* menu = world().GetService<MainMenuCTL>()) menu->ClickButton();
  Refresh();
}

void PlayerSettingsPanel::StepMaster(int step) {
  Change([step](PlayerSettings& p) { p.SetMasterVolume(StepVolume(p.masterVolume(), step)); }, &PlayerSettings::ApplySound);
}

void PlayerSettingsPanel::StepMusic(int step) {
  Change([step](PlayerSettings& p) { p.SetMusicVolume(StepVolume(p.musicVolume(), step)); }, &PlayerSettings::ApplySound);
}

void PlayerSettingsPanel::StepEffects(int step) {
  Change([step](PlayerSettings& p) { p.SetEffectsVolume(StepVolume(p.effectsVolume(), step)); },
         &PlayerSettings::ApplySound);
}

void PlayerSettingsPanel::ToggleFullScreen() {
  Change([](PlayerSettings& p) { p.SetFullScreen(!p.fullScreen()); }, &PlayerSettings::ApplyDisplay);
}

void PlayerSettingsPanel::StepWindowSize(int step) {
  Change([step](PlayerSettings& p) {
    const auto& sizes = PlayerSettings::WindowSizes();
    // Sizes are compared by pixel count, so a window that matches no entry still finds a
    // neighbour: 1000x700 is 700000 pixels, 221600 away from a 1280x720 entry.
    const auto area = [](const WindowSize& a, const WindowSize& b) {
      return std::abs(a.width * a.height - b.width * b.height);
    };
    p.SetWindowSize(sizes[StepIndex(sizes, p.windowSize(), step, area)]);
  }, &PlayerSettings::ApplyDisplay);
}

void PlayerSettingsPanel::StepBlood(int step) {
  Change([step](PlayerSettings& p) {
    // Held at both ends, not wrapped around. The arithmetic needs the three levels to be numbered
    // 0 to 2 without gaps.
    p.SetBloodLevel(static_cast<BloodLevel>(std::clamp(static_cast<int>(p.bloodLevel()) + (step > 0 ? 1 : -1), 0, 2)));
  }, nullptr);
  // The stick man of the run (or the showcase) follows at once; later ones read the level as they come.
  const bool shown = PlayerSettings::Of(world()).bloodLevel() != BloodLevel::Off;
  if (ParticlesManager* registry = world().GetService<ParticlesManager>()) registry->BloodActive(shown);
  if (GamePlayCTL* run = world().GetService<GamePlayCTL>()) {
    if (StickMan* man = run->CurrentStickMan()) man->SetBloodShown(shown);
  }
}

void PlayerSettingsPanel::StepUiScale(int step) {
  Change([step](PlayerSettings& p) {
    const auto& scales = PlayerSettings::UiScales();
    // A stored scale that is not in the list is taken as its nearest entry, and the step goes from
    // there.
    p.SetUiScale(scales[StepIndex(scales, p.uiScale(), step, [](float a, float b) { return std::fabs(a - b); })]);
  }, &PlayerSettings::ApplyUiScale);
}

}  // namespace bf
