#include "app/QuietScene.h"

#include "app/BootScene.h"
#include "app/GameScene.h"
#include "menus/MainMenuCTL.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "profile/Func.h"
#include "run/GamePlayCTL.h"

namespace bf {

namespace {
constexpr float kFrameSeconds = 1.0f / 60.0f;
}

std::optional<QuietScene> OpenQuietScene(World& world) {
  if (!LoadGameScene(world)) return std::nullopt;
  StartServicesWithoutAdverts(world);
  // The menu's showcase draws from the world's generator and shakes the
  // physics: behind an unattended run it would make the run depend on the
  // save (whether a daily reward waits), not on its seed alone.
  if (auto* menu = world.FindObjectOfType<MainMenuCTL>(true)) menu->settings._PlayShowcase = false;
  world.Tick(kFrameSeconds);
  QuietScene scene{world.GetService<Func>(), world.GetService<GamePlayCTL>()};
  if (!scene.profile || !scene.run) {
    log::Error("the game scene has no profile or run controller");
    return std::nullopt;
  }
  return scene;
}

}  // namespace bf
