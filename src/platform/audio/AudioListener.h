#pragma once
// The ears of the world, where positioned sounds are heard from. Without one
// the main camera hears (the usual case); a listener elsewhere overrides it.
// The master volume and the global pause are process-wide, as the settings
// screen and the pause menu expect.
#include "platform/core/Component.h"

namespace bf {

class AudioListener : public Component {
 public:
  // Master volume 0..1 over every source.
  static inline float volume = 1.0f;
  // Holds every voice still (and silent) while set.
  static inline bool pause = false;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace bf
