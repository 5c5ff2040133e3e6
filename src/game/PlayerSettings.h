#pragma once
// The player's settings beyond the two switches: the master, music and
// effects volumes, full screen and the window size, the blood level and the
// UI scale. Each is read from and written to the save at once; a value a
// damaged save holds that is out of range reads as the nearest good one, an
// unreadable one as the default. Apply() hands them all to the engine.
#include <string>
#include <vector>

namespace bf {

class SettingsStore;
class World;

namespace keys {
inline constexpr char kMasterVolume[] = "MasterVolume";    // float 0..1, 1 when absent
inline constexpr char kMusicVolume[] = "MusicVolume";      // float 0..1
inline constexpr char kEffectsVolume[] = "EffectsVolume";  // float 0..1
inline constexpr char kFullScreen[] = "FullScreen";        // int flag 1/0, 0 when absent
inline constexpr char kWindowSize[] = "WindowSize";        // "1280x720"
inline constexpr char kBloodLevel[] = "BloodLevel";        // int: 0 full, 1 reduced, 2 off
inline constexpr char kUiScale[] = "UiScale";              // float, 1 as designed
}  // namespace keys

// Full: every drop. Reduced: fewer, smaller drops. Off: no blood, no torn-end stumps.
enum class BloodLevel { Full = 0, Reduced = 1, Off = 2 };

struct WindowSize {
  int width = 1280;
  int height = 720;
  bool operator==(const WindowSize&) const = default;
};

class PlayerSettings {
 public:
  // The window sizes and UI scales the settings panel steps through.
  static const std::vector<WindowSize>& WindowSizes();
  static const std::vector<float>& UiScales();
  // How much of a full blood burst a level sprays (0 for none).
  static float BloodShare(BloodLevel level);
  static constexpr float kVolumeStep = 0.1f;

  explicit PlayerSettings(SettingsStore& store) : store_(store) {}
  static PlayerSettings Of(World& world);

  float masterVolume() const;
  float musicVolume() const;
  float effectsVolume() const;
  bool fullScreen() const;
  WindowSize windowSize() const;
  BloodLevel bloodLevel() const;
  float uiScale() const;

  void SetMasterVolume(float volume);
  void SetMusicVolume(float volume);
  void SetEffectsVolume(float volume);
  void SetFullScreen(bool on);
  void SetWindowSize(WindowSize size);
  void SetBloodLevel(BloodLevel level);
  void SetUiScale(float scale);

  // Push the settings to `world`'s engine: the audio mix, the window (when
  // it has one, DisplayMode), the UI scale; Apply does all three. Blood is
  // read where it is sprayed.
  static void ApplySound(World& world);
  static void ApplyDisplay(World& world);
  // Full screen on or off, stored and applied at once (the settings panel's switch, F11).
  static void ToggleFullScreen(World& world);
  static void ApplyUiScale(World& world);
  static void Apply(World& world);

 private:
  float Volume(const char* key) const;
  SettingsStore& store_;
};

std::string WindowSizeText(WindowSize size);

}  // namespace bf
