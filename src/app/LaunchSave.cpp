/*
 * Turns the outcome of opening the data folder into a LaunchSave: the folder's store, a fresh
 * store in memory when the folder is in use and the caller allows that, or no store and a line
 * saying why.
 */
#include "app/LaunchSave.h"

#include <fmt/format.h>

#include "platform/core/Echo.h"
#include "platform/core/Log.h"

namespace bf {

LaunchSave OpenLaunchSave(const std::string& dataDirFlag, bool memoryIfInUse) {
  const std::filesystem::path folder = SettingsStore::DefaultFolder(dataDirFlag);
  SettingsStore::Opening opening = SettingsStore::OpenFolder(folder);
  const std::string shown = Echo(folder.string());
  switch (opening.refusal) {
    case SettingsStore::Refusal::None:
      return {std::move(opening.store), folder, {}};
    case SettingsStore::Refusal::InUse:
      if (memoryIfInUse) {
        log::Warn("the data folder {} is in use by another copy of the game ({}); playing on a fresh save in memory",
                  shown, opening.reason);
        return {SettingsStore::InMemory(), {}, {}};
      }
      return {nullptr, {}, fmt::format("the data folder {} is in use by another copy of the game ({})", shown,
                                       opening.reason)};
    case SettingsStore::Refusal::CannotHoldSave:
      return {nullptr, {}, fmt::format("the data folder {} cannot hold a save ({})", shown, opening.reason)};
  }
  // Reached only with a refusal value the switch does not name, since each case above returns.
  return {nullptr, {}, "the data folder cannot be opened"};
}

}  // namespace bf
