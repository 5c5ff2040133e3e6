#pragma once
// The replay screen's bar over the run: what the replay is doing (speed,
// paused, ended, free camera, starred), how far it is, the keys that steer
// it, in the player's language, and its buttons: the three speeds, pause or
// play, one step, back. Hidden outside a replay. The replayed world takes no
// input, so the replay screen asks the bar which button a click is on.
#include <array>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace bf {

class Label;

struct ReplayBarView {
  float speed = 1.0f;
  int speedIndex = 0;  // of the speed buttons, from the fastest
  bool paused = false;
  bool ended = false;
  bool freeCamera = false;
  bool starred = false;
  double seconds = 0.0;       // played of the watched run
  double totalSeconds = 0.0;  // the watched run's length as recorded
};

enum class ReplayControl { None, Speed1, SpeedQuarter, SpeedTenth, Pause, Step, Back };

class ReplayBar : public Component {
 public:
  static constexpr int kSpeedButtons = 3;
  struct Settings {
    Ref<GameObject> _PnlReplay;
    Ref<Label> _TxtState;
    Ref<Label> _TxtTime;
    Ref<Label> _TxtKeys;
    Ref<GameObject> _BtnSpeed1;
    Ref<GameObject> _BtnSpeedQuarter;
    Ref<GameObject> _BtnSpeedTenth;
    Ref<GameObject> _BtnPause;
    Ref<GameObject> _BtnStep;
    Ref<GameObject> _BtnBack;
    Ref<Label> _TxtPause;  // "Pause", or "Play" while paused
  };
  Settings settings;

  void Present(const ReplayBarView& view);
  // The button under a point of the window, if any.
  ReplayControl ControlAt(Vec2 screenPoint);

  // "1x", "0.25x", "0.1x".
  static std::string SpeedText(float speed);
  static std::string StateText(const ReplayBarView& view);
  static std::string TimeText(const ReplayBarView& view);

 private:
  std::array<std::pair<ReplayControl, GameObject*>, 6> Buttons() const;
};

}  // namespace bf
