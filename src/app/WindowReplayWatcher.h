#pragma once
// "Watch replay" in the window: the replay screen opens over the game, in the
// same window, and the game goes on where it was once the player closes it.
#include "run/ReplayWatcher.h"

namespace bf {

class Window;
class World;

class WindowReplayWatcher : public ReplayWatcher {
 public:
  WindowReplayWatcher(World& game, Window& window) : game_(game), window_(window) {}
  void Watch(const RunRecording& recording) override;

 private:
  World& game_;
  Window& window_;
};

}  // namespace bf
