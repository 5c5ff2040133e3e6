#include "app/GameScene.h"

#include "menus/MainMenuCTL.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/World.h"
#include "profile/Func.h"
#include "run/GamePlayCTL.h"
#include "run/RunContent.h"

namespace bf {

GameObject* LoadGameScene(World& world) {
  TemplateRef scene(world.resources().LoadTemplate("Scenes/Game"));
  if (!scene) {
    log::Error("game scene: the template 'Scenes/Game' cannot be loaded");
    return nullptr;
  }
  return world.Instantiate(scene);
}

bool StartRun(World& world, int mapId) {
  GamePlayCTL* run = world.GetService<GamePlayCTL>();
  Func* profile = world.GetService<Func>();
  MainMenuCTL* screens = world.GetService<MainMenuCTL>();
  if (!run || !profile || !screens) {
    log::Error("game scene: no run controller, profile or screens to start a run with");
    return false;
  }
  const TemplateRef map = LoadMapTemplate(*profile, mapId);
  if (!map) return false;
  screens->ShowGamePlay();
  run->_CreMap(map, false);
  return true;
}

bool OpenRun(World& world, int mapId) {
  world.Tick(1.0f / 60.0f);
  return StartRun(world, mapId);
}

}  // namespace bf
