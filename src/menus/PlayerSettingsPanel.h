#pragma once
// The player's settings on the settings panel: master, music and effects
// volume in steps of 10%, full screen, window size, blood level and UI scale.
// Each button stores the new value and applies it at once; the value labels
// show what the save holds (in the current language) while the panel shows.
//
// Scene data: "_TxtMaster", "_TxtMusic", "_TxtEffects", "_TxtFullScreen",
// "_TxtWindowSize", "_TxtBlood", "_TxtUiScale" (value labels). Buttons call
// StepMaster / StepMusic / StepEffects / StepWindowSize / StepBlood /
// StepUiScale with +1 or -1, and ToggleFullScreen.
#include <functional>

#include "platform/core/Component.h"

namespace bf {

class Label;
class PlayerSettings;

class PlayerSettingsPanel : public Component {
 public:
  struct Settings {
    Ref<Label> _TxtMaster, _TxtMusic, _TxtEffects, _TxtFullScreen, _TxtWindowSize, _TxtBlood, _TxtUiScale;
  };

  void Start() override;
  void Update() override;

  void StepMaster(int step);
  void StepMusic(int step);
  void StepEffects(int step);
  void ToggleFullScreen();
  void StepWindowSize(int step);
  void StepBlood(int step);
  void StepUiScale(int step);

  // Writes every value label.
  void Refresh();

  Settings settings;

 private:
  // Makes the change in the save, applies it with `apply` (none: nothing to
  // hand the engine), clicks and shows the new values.
  void Change(const std::function<void(PlayerSettings&)>& change, void (*apply)(World&));
};

}  // namespace bf
