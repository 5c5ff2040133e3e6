#include "app/GameScene.h"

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

bool OpenRun(World& world, int mapId) {
  world.Tick(1.0f / 60.0f);
  GamePlayCTL* run = world.GetService<GamePlayCTL>();
  Func* profile = world.GetService<Func>();
  if (!run || !profile) {
    log::Error("game scene: no run controller or profile to start a run with");
    return false;
  }
  const TemplateRef map = LoadMapTemplate(*profile, mapId);
  if (!map) return false;
  run->StartGame();
  run->_CreMap(map, false);
  return true;
}

}  // namespace bf
