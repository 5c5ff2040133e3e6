/*
 * Turns entries of the settings store into checked values and passes them on to the audio, window
 * and UI services. Getters repair what they read, and the volume and scale setters clamp what they
 * write, so those numbers are checked on both sides of the store. The Apply functions take no
 * values: they build a view through Of() and read the store again, so a setter has to run before
 * the matching Apply call for a change to take effect.
 */
#include "game/PlayerSettings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Math.h"
#include "platform/core/World.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/UISystem.h"
#include "platform/window/DisplayMode.h"

namespace bf {

namespace {

float Sane(float value, float lo, float hi, float fallback) { return std::isfinite(value) ? Clamp(value, lo, hi) : fallback; }

}  // namespace

const std::vector<WindowSize>& PlayerSettings::WindowSizes() {
  // The first entry doubles as the default that windowSize() falls back to, so reordering the list
  // changes the default.
  static const std::vector<WindowSize> sizes{{1280, 720}, {1600, 900}, {1920, 1080}, {2560, 1440}};
  return sizes;
}

const std::vector<float>& PlayerSettings::UiScales() {
  // Above 1.25 the main menu no longer fits a 16:9 screen.
  static const std::vector<float> scales{0.8f, 0.9f, 1.0f, 1.1f, 1.25f};
  // Must stay in ascending order, since uiScale() and SetUiScale() take the first and last entries
  // as their clamp bounds.
  return scales;
}

float PlayerSettings::BloodShare(BloodLevel level) {
  switch (level) {
    case BloodLevel::Full: return 1.0f;
    case BloodLevel::Reduced: return 0.35f;
    case BloodLevel::Off: return 0.0f;
  }
  // Reached only by a value outside the enum, which counts as full blood.
  return 1.0f;
}

PlayerSettings PlayerSettings::Of(World& world) { return PlayerSettings(SettingsStore::Of(world)); }

float PlayerSettings::Volume(const char* key) const { return Sane(store_.GetFloat(key, 1.0f), 0.0f, 1.0f, 1.0f); }
float PlayerSettings::masterVolume() const { return Volume(keys::kMasterVolume); }
float PlayerSettings::musicVolume() const { return Volume(keys::kMusicVolume); }
float PlayerSettings::effectsVolume() const { return Volume(keys::kEffectsVolume); }
bool PlayerSettings::fullScreen() const { return store_.GetInt(keys::kFullScreen, 0) == 1; }

WindowSize PlayerSettings::windowSize() const {
  // Only text that parses to its very end and names a listed size is accepted. "1600x900" yields
  // two numbers and uses all 8 characters; "1600x900p" stops at 8 of 9, and "1700x900" is not
  // listed, so both give the first size.
  const std::string text = store_.GetString(keys::kWindowSize);
  WindowSize size;
  int used = 0;
  // sscanf leaves %n out of its result, hence 2 and not 3.
  if (std::sscanf(text.c_str(), "%dx%d%n", &size.width, &size.height, &used) == 2 &&
      used == static_cast<int>(text.size())) {
    const auto& known = WindowSizes();
    if (std::find(known.begin(), known.end(), size) != known.end()) return size;
  }
  return WindowSizes().front();
}

BloodLevel PlayerSettings::bloodLevel() const {
  const int level = store_.GetInt(keys::kBloodLevel, 0);
  // Values other than 1 and 2, negative ones included, read as Full.
  return level == 1 ? BloodLevel::Reduced : level == 2 ? BloodLevel::Off : BloodLevel::Full;
}

float PlayerSettings::uiScale() const {
  // Only the range is enforced, so a stored 1.05 is kept although it is not one of the listed
  // steps.
  return Sane(store_.GetFloat(keys::kUiScale, 1.0f), UiScales().front(), UiScales().back(), 1.0f);
}

void PlayerSettings::SetMasterVolume(float volume) { store_.SetFloat(keys::kMasterVolume, Sane(volume, 0.0f, 1.0f, 1.0f)); }
void PlayerSettings::SetMusicVolume(float volume) { store_.SetFloat(keys::kMusicVolume, Sane(volume, 0.0f, 1.0f, 1.0f)); }
void PlayerSettings::SetEffectsVolume(float volume) { store_.SetFloat(keys::kEffectsVolume, Sane(volume, 0.0f, 1.0f, 1.0f)); }
void PlayerSettings::SetFullScreen(bool on) { store_.SetInt(keys::kFullScreen, on ? 1 : 0); }
// The text must keep the form windowSize() parses. An unlisted size is stored as given but reads
// back as the first listed one.
void PlayerSettings::SetWindowSize(WindowSize size) { store_.SetString(keys::kWindowSize, WindowSizeText(size)); }
void PlayerSettings::SetBloodLevel(BloodLevel level) { store_.SetInt(keys::kBloodLevel, static_cast<int>(level)); }
void PlayerSettings::SetUiScale(float scale) {
  store_.SetFloat(keys::kUiScale, Sane(scale, UiScales().front(), UiScales().back(), 1.0f));
}

void PlayerSettings::ApplySound(World& world) {
  const PlayerSettings prefs = Of(world);
  AudioSystem::Of(world).SetMix({prefs.masterVolume(), prefs.musicVolume(), prefs.effectsVolume()});
}

void PlayerSettings::ApplyDisplay(World& world) {
  auto* display = world.GetService<DisplayMode>();
  // A world without a window service has nothing to apply; the stored values stay as they are.
  if (display == nullptr) return;
  const PlayerSettings prefs = Of(world);
  const WindowSize size = prefs.windowSize();
  display->SetWindowSize(size.width, size.height);
  display->SetFullscreen(prefs.fullScreen());
}

void PlayerSettings::ToggleFullScreen(World& world) {
  PlayerSettings prefs = Of(world);
  // Flips the stored flag, not the window's current state, then lets ApplyDisplay() read it back.
  prefs.SetFullScreen(!prefs.fullScreen());
  ApplyDisplay(world);
}

void PlayerSettings::ApplyUiScale(World& world) { UISystem::Of(world).SetUserScale(Of(world).uiScale()); }

void PlayerSettings::Apply(World& world) {
  ApplySound(world);
  ApplyDisplay(world);
  ApplyUiScale(world);
}

std::string WindowSizeText(WindowSize size) { return fmt::format("{}x{}", size.width, size.height); }

}  // namespace bf
