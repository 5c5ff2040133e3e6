#pragma once
// The game scene opened for unattended play (the simulator, replays): the
// services without adverts, so runs play the same every time and never wait
// on one and no menu showcase behind them, and its first frame done, so
// every controller has registered.
#include <optional>

namespace bf {

class Func;
class GamePlayCTL;
class World;

struct QuietScene {
  Func* profile = nullptr;
  GamePlayCTL* run = nullptr;
};

// None (logged) when the scene cannot be loaded or lacks its profile or run controller.
std::optional<QuietScene> OpenQuietScene(World& world);

}  // namespace bf
