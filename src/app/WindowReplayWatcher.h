#pragma once
// "Watch replay" in the window: the replay screen opens over the game, in the
// same window, and the game goes on where it was once the player closes it.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "run/ReplayWatcher.h"

namespace bf {

class Window;
class World;

class WindowReplayWatcher : public ReplayWatcher {
 public:
  WindowReplayWatcher(World& game, Window& window) : game_(game), window_(window) {}
  void Watch(const RunRecording& recording) override;
  // A script playing over the game goes on over the replay screen: its input and pictures.
  void SetScript(std::function<int(int)> beforeFrame, std::vector<std::pair<int, std::string>> shots);

 private:
  World& game_;
  Window& window_;
  std::function<int(int)> beforeFrame_;
  std::vector<std::pair<int, std::string>> shots_;
};

}  // namespace bf
