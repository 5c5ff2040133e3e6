#include "services/InstallId.h"

#include <fmt/format.h>

#include <algorithm>
#include <random>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/device/DataFolder.h"
#include "platform/device/WholeFile.h"

namespace bf::InstallId {

namespace {

constexpr std::size_t kDigits = 32;

// Drawn from the system's entropy, never from the world's generator: the id
// must differ between installs, and the game's draws must not shift.
std::string Fresh() {
  std::random_device entropy;
  std::string id;
  while (id.size() < kDigits) id += fmt::format("{:08x}", entropy());
  return id;
}

// The id stays for the world's life once read, so every event of a launch carries the same one.
struct Held {
  std::string id;
};

}  // namespace

bool IsWellFormed(const std::string& id) {
  return id.size() == kDigits && std::all_of(id.begin(), id.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

std::string Of(World& world) {
  if (const Held* held = world.GetService<Held>()) return held->id;
  const DataFolder* folder = DataFolder::Of(world);
  std::string id;
  if (folder != nullptr) {
    const auto file = folder->path() / kFileName;
    std::string stored = ReadWholeFile(file).value_or("");
    while (!stored.empty() && (stored.back() == '\n' || stored.back() == '\r')) stored.pop_back();
    if (IsWellFormed(stored)) {
      id = stored;
    } else {
      id = Fresh();
      std::string why;
      if (!WriteWholeFile(file, id + "\n", why)) log::Warn("analytics: cannot keep the install id: {}", why);
    }
  } else {
    id = Fresh();
  }
  world.SetService(std::make_unique<Held>(Held{id}));
  return id;
}

}  // namespace bf::InstallId
