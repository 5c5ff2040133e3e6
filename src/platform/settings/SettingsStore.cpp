/*
 * Chooses the data folder and decides which store the game plays on. OpenFolder creates the
 * folder, takes its lock and only then opens the database, so a copy that finds the folder in use
 * never touches the file. Trouble that may pass ends in a store in memory, while a folder that is
 * in use or cannot hold a save gives a refusal and no store. Settings and Of then find the store
 * as a service of the world.
 */
#include "platform/settings/SettingsStore.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/settings/FolderLock.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/settings/SqliteSettingsStore.h"
#include "platform/settings/TimestampedSibling.h"

namespace bf {

namespace {

namespace fs = std::filesystem;

const char* EnvValue(const char* name) {
  const char* value = std::getenv(name);
  // A variable set to nothing counts as unset, so DefaultFolder goes on to its next choice.
  return value && *value ? value : nullptr;
}

// Renames the database and its log files to settings.db.broken-<time>[-wal|-shm],
// keeping them together so the old file can still be opened by hand. A stale log
// left next to a fresh file would be replayed into it, so it must go too.
std::optional<fs::path> MoveAside(const fs::path& file) {
  const fs::path target = TimestampedSibling(file, "broken");
  std::error_code error;
  fs::rename(file, target, error);
  // When the main file cannot be renamed, its logs stay where they are, since they belong beside
  // it.
  if (error) return std::nullopt;
  for (const char* suffix : {"-wal", "-shm"}) {
    fs::path companion = file;
    companion += suffix;
    fs::path companionTarget = target;
    companionTarget += suffix;
    if (fs::exists(companion, error)) fs::rename(companion, companionTarget, error);
  }
  return target;
}

// The store for the file in a folder this copy holds; in memory when the file
// cannot be used now.
std::unique_ptr<SettingsStore> OpenFile(const fs::path& file, std::unique_ptr<FolderLock> lock) {
  std::error_code error;
  // Asked before Open, which creates a missing file; only a file that was there beforehand may be
  // moved aside.
  const bool existed = fs::exists(file, error);
  auto opened = SqliteSettingsStore::Open(file);
  if (!opened.store && existed && opened.failure == SqliteSettingsStore::OpenFailure::Damaged) {
    if (auto movedTo = MoveAside(file)) {
      log::Error("settings: {} is damaged ({}); moved aside to {} and starting afresh", file.string(), opened.reason,
                 movedTo->filename().string());
      // This result replaces the first one, so if the fresh file fails too, the check below falls
      // back to memory with the new reason.
      opened = SqliteSettingsStore::Open(file);
    } else {
      log::Error("settings: {} is damaged ({}) and cannot be moved aside", file.string(), opened.reason);
    }
  }
  if (!opened.store) {
    log::Warn("settings: cannot use {} now ({}); nothing is saved this time, the file is left as it is "
              "and tried again at the next launch",
              file.string(), opened.reason);
    // The lock was not handed on, so it is released on return; a store in memory does not need the
    // folder.
    return SettingsStore::InMemory();
  }
  opened.store->HoldFolderLock(std::move(lock));
  // The member needs an explicit move, as only whole local variables are moved from on return.
  return std::move(opened.store);
}

}  // namespace

std::unique_ptr<SettingsStore> SettingsStore::InMemory() { return std::make_unique<MemorySettingsStore>(); }

SettingsStore::Opening SettingsStore::OpenFolder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  // The last !error is read after is_directory has run: a failed query keeps its own error, and
  // only a plain "no" becomes not_a_directory.
  if (!error && !fs::is_directory(folder, error) && !error) error = std::make_error_code(std::errc::not_a_directory);
  if (error) {
    // ENOTDIR is not among the passing errors, so an ordinary file at this path is refused.
    if (!IsPassingFileError(error.value())) return {nullptr, Refusal::CannotHoldSave, error.message()};
    log::Warn("settings: cannot create the data folder {} now ({}); nothing is saved this time", folder.string(),
              error.message());
    // Refusal::None tells the caller to play on, although the store has no file behind it.
    return {InMemory(), Refusal::None, {}};
  }
  FolderLock::Attempt lock = FolderLock::Take(folder);
  switch (lock.outcome) {
    case FolderLock::Outcome::Held:
      break;
    case FolderLock::Outcome::InUse:
      return {nullptr, Refusal::InUse, lock.reason};
    case FolderLock::Outcome::Unusable:
      return {nullptr, Refusal::CannotHoldSave, lock.reason};
    case FolderLock::Outcome::Unavailable:
      log::Warn("settings: cannot lock the data folder {} now ({}); nothing is saved this time, the save is left "
                "as it is and tried again at the next launch",
                folder.string(), lock.reason);
      return {InMemory(), Refusal::None, {}};
  }
  return {OpenFile(folder / "settings.db", std::move(lock.lock)), Refusal::None, {}};
}

fs::path SettingsStore::DefaultFolder(const std::string& dataDirFlag) {
  // The flag and BONEFALL_DATA_DIR are used exactly as given, while the later choices are shared
  // places and get a "bonefall" folder of their own: HOME=/home/player gives
  // /home/player/.local/share/bonefall.
  if (!dataDirFlag.empty()) return dataDirFlag;
  if (const char* dir = EnvValue("BONEFALL_DATA_DIR")) return dir;
  // A relative XDG_DATA_HOME is invalid and must be ignored.
  if (const char* xdg = EnvValue("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "bonefall";
  if (const char* home = EnvValue("HOME")) return fs::path(home) / ".local" / "share" / "bonefall";
  return fs::temp_directory_path() / "bonefall";
}

SettingsStore& Settings() {
  // Code running outside any world (tools, early start-up) still gets a working store.
  if (!World::HasCurrent()) {
    // Made at the first such call and shared by all code outside a world until the process ends;
    // its values do not carry over into a world's store.
    static const std::unique_ptr<SettingsStore> worldless = SettingsStore::InMemory();
    return *worldless;
  }
  return SettingsStore::Of(World::Current());
}

SettingsStore& SettingsStore::Of(World& world) {
  if (SettingsStore* store = world.GetService<SettingsStore>()) return *store;
  // A store from OpenFolder has to be set as the service before the first call gets here, or early
  // callers read and write values that live in memory only.
  return *world.SetService<SettingsStore>(SettingsStore::InMemory());
}

}  // namespace bf
