#pragma once
// The save a launch plays on, opened before anything is loaded: the data
// folder's store, or the one line that says why the folder was refused
// (another copy plays on it, or it cannot hold a save), for exit code 2.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/settings/SettingsStore.h"

namespace bf {

struct LaunchSave {
  std::unique_ptr<SettingsStore> store;  // none when refused
  std::filesystem::path folder;          // the data folder; empty when the save is a fresh one in memory
  std::string refusal;                   // one line, without the program's name
};

// `dataDirFlag` as given to --data-dir (empty: the default folder). With
// `memoryIfInUse`, a folder another copy holds gives a fresh store in memory.
LaunchSave OpenLaunchSave(const std::string& dataDirFlag, bool memoryIfInUse = false);

}  // namespace bf
