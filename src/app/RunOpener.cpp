#include "app/RunOpener.h"

#include "app/GameScene.h"
#include "platform/core/World.h"

namespace bf {

void RunOpener::Start() { StartRoutine(OpenAfterFirstFrame()); }

Routine RunOpener::OpenAfterFirstFrame() {
  co_await NextFrame();  // every screen and controller of the scene has registered
  StartRun(world(), mapId);
}

}  // namespace bf
