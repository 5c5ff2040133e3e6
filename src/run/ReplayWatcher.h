#pragma once
// What plays a kept run again for the player: a service of the world,
// offered by whatever hosts the game (the window's replay screen). The run
// controller's "Watch replay" hands it the last run's recording.
#include "run/RunRecording.h"

namespace bf {

class ReplayWatcher {
 public:
  virtual ~ReplayWatcher() = default;
  virtual void Watch(const RunRecording& recording) = 0;
};

}  // namespace bf
