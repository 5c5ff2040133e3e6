/*
 * Builds a demo from its template: the name picks the file under Demo/, and a missing one is
 * logged and gives null.
 */
#include "app/DemoScene.h"

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/World.h"

namespace bf {

GameObject* LoadDemoScene(World& world, const std::string& name) {
  TemplateRef scene(world.resources().LoadTemplate("Demo/" + name));
  if (!scene) {
    log::Error("demo '{}' not found (looked for assets/Demo/{}.json)", name, name);
    return nullptr;
  }
  return world.Instantiate(scene);
}

}  // namespace bf
