// A template or scene file from arbitrary bytes, as the loader meets it: read,
// copied into a world with every game component registered, given a few
// physics steps, and destroyed. Any content must end in log lines and
// defaults, never in a crash or a physics engine assertion.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/World.h"
#include "platform/settings/SettingsStore.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  bf::log::SetLevel(spdlog::level::off);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A world per input: nothing one input leaves behind can hide or cause a fault in the next.
  bf::World world;
  world.SetService(bf::SettingsStore::InMemory());
  auto made = world.resources().ParseTemplate(std::string(reinterpret_cast<const char*>(data), size), "Fuzz/input");
  if (!made) return 0;
  if (bf::GameObject* copy = world.Instantiate(bf::TemplateRef(made))) {
    for (int frame = 0; frame < 3; ++frame) world.Tick(1.0f / 60.0f);
    world.Destroy(copy);
    world.Tick(1.0f / 60.0f);
  }
  return 0;
}
