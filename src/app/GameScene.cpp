#include "app/GameScene.h"

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/World.h"

namespace bf {

GameObject* LoadGameScene(World& world) {
  TemplateRef scene(world.resources().LoadTemplate("Scenes/Game"));
  if (!scene) {
    log::Error("game scene: the template 'Scenes/Game' cannot be loaded");
    return nullptr;
  }
  return world.Instantiate(scene);
}

}  // namespace bf
