#include "platform/settings/SettingsStore.h"

#include <time.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/settings/SqliteSettingsStore.h"

namespace bf {

namespace {

namespace fs = std::filesystem;

const char* EnvValue(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

// "20250131-154502" in UTC, so names sort by the time the file broke.
std::string TimestampNow() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
  return text;
}

// Renames the database and its log files to settings.db.broken-<timestamp>[-wal|-shm],
// keeping them together so the old file can still be opened by hand. A stale log
// left next to a fresh file would be replayed into it, so it must go too.
std::optional<fs::path> MoveAside(const fs::path& file) {
  const std::string stamp = ".broken-" + TimestampNow();
  std::error_code error;
  fs::path target = file;
  target += stamp;
  for (int attempt = 2; fs::exists(target, error); ++attempt) {
    target = file;
    target += stamp + "-" + std::to_string(attempt);
  }
  fs::rename(file, target, error);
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

}  // namespace

std::unique_ptr<SettingsStore> SettingsStore::InMemory() { return std::make_unique<MemorySettingsStore>(); }

std::unique_ptr<SettingsStore> SettingsStore::OpenFolder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) {
    log::Error("settings: cannot create the data folder {} ({}); settings are kept in memory only", folder.string(),
               error.message());
    return InMemory();
  }
  const fs::path file = folder / "settings.db";
  const bool existed = fs::exists(file, error);
  auto opened = SqliteSettingsStore::Open(file);
  if (opened.store) return std::move(opened.store);

  if (existed && opened.failure == SqliteSettingsStore::OpenFailure::Damaged) {
    if (auto movedTo = MoveAside(file)) {
      log::Error("settings: {} is unusable ({}); moved aside to {} and starting afresh", file.string(), opened.reason,
                 movedTo->filename().string());
      opened = SqliteSettingsStore::Open(file);
      if (opened.store) return std::move(opened.store);
    } else {
      log::Error("settings: {} is unusable ({}) and cannot be moved aside", file.string(), opened.reason);
      return InMemory();
    }
  }
  log::Error("settings: cannot use {} ({}); settings are kept in memory only", file.string(), opened.reason);
  return InMemory();
}

fs::path SettingsStore::DefaultFolder(const std::string& dataDirFlag) {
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
    static const std::unique_ptr<SettingsStore> worldless = SettingsStore::InMemory();
    return *worldless;
  }
  World& world = World::Current();
  if (SettingsStore* store = world.GetService<SettingsStore>()) return *store;
  return *world.SetService<SettingsStore>(SettingsStore::InMemory());
}

}  // namespace bf
