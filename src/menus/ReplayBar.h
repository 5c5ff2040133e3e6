#pragma once
// The replay screen's bar over the run: what the replay is doing (speed,
// paused, ended, free camera, starred), how far it is, and the keys that
// steer it, in the player's language. Hidden outside a replay.
#include <string>

#include "platform/core/Component.h"

namespace bf {

class Label;

struct ReplayBarView {
  float speed = 1.0f;
  bool paused = false;
  bool ended = false;
  bool freeCamera = false;
  bool starred = false;
  double seconds = 0.0;       // played of the watched run
  double totalSeconds = 0.0;  // the watched run's length as recorded
};

class ReplayBar : public Component {
 public:
  struct Settings {
    Ref<GameObject> _PnlReplay;
    Ref<Label> _TxtState;
    Ref<Label> _TxtTime;
    Ref<Label> _TxtKeys;
  };
  Settings settings;

  void Present(const ReplayBarView& view);

  // "1x", "0.25x", "0.1x".
  static std::string SpeedText(float speed);
  static std::string StateText(const ReplayBarView& view);
  static std::string TimeText(const ReplayBarView& view);
};

}  // namespace bf
