// The profile read from a settings file holding arbitrary rows: any kind
// label over an int, a real (infinities included), text or bytes, under every
// key the profile reads. Every accessor reads them; the lists are written
// back the way the unlock screens do and must read back the same.
#include <fuzzer/FuzzedDataProvider.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "localization/LanguageSetting.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/settings/SqliteSettingsStore.h"
#include "profile/Func.h"
#include "profile/ProfileKeys.h"

namespace {

namespace keys = bf::keys;

const char* const kKeys[] = {
    keys::kNew, keys::kCoin, keys::kMapUnLock, keys::kPropUnLock, keys::kStickUnLock, keys::kVehicleUnLock,
    keys::kStickManCurrent, keys::kSound, keys::kSlow, keys::kRate, keys::kMissionSaveName,
    keys::kMissionSaveEndCount, keys::kMissionSaveCurrentCount, keys::kOneTimeMission,
    keys::kCoinGetAfterCompleteMission, keys::kPartBreakBoneMission, keys::kDailyReward, keys::kDailyCount,
    keys::kCurrentDay, keys::kDaillyIdGift, bf::kLanguageKey, "BestScore1", "BestScore12", "WatchVideoStickShop2",
    "WatchVideoStickPropShop2", "WatchVideoStickVehicleShop2",
};
const char* const kKinds[] = {"int", "float", "string"};

struct Harness {
  std::filesystem::path folder;
  sqlite3* raw = nullptr;  // plants the rows behind the store's back
  std::unique_ptr<bf::World> world;
  bf::Func* profile = nullptr;
  sqlite3_stmt* insert = nullptr;
};

Harness* harness = nullptr;

void RemoveFolder() {
  if (harness) std::filesystem::remove_all(harness->folder);
}

// Binds a value of the storage class the input picks.
void BindValue(FuzzedDataProvider& input, sqlite3_stmt* statement) {
  switch (input.ConsumeIntegralInRange(0, 3)) {
    case 0:
      sqlite3_bind_int64(statement, 3, input.ConsumeIntegral<sqlite3_int64>());
      break;
    case 1: {
      // Raw bits, so infinities and values past the float range come too (NaN is refused by SQLite).
      const std::uint64_t bits = input.ConsumeIntegral<std::uint64_t>();
      double real;
      std::memcpy(&real, &bits, sizeof real);
      sqlite3_bind_double(statement, 3, std::isnan(real) ? 0.0 : real);
      break;
    }
    case 2: {
      const std::string text = input.ConsumeRandomLengthString(48);
      sqlite3_bind_text(statement, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
      break;
    }
    default: {
      const std::string bytes = input.ConsumeRandomLengthString(16);
      sqlite3_bind_blob(statement, 3, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
      break;
    }
  }
}

void ExpectRoundTrip(const std::vector<int>& written, const std::vector<int>& read) {
  if (written != read) __builtin_trap();
}

// Adds an id as an unlock does and reads the list back. Catalogue ids are never negative.
void Unlock(bf::Func& profile, std::vector<int> (bf::Func::*get)() const,
            void (bf::Func::*set)(const std::vector<int>&), int id) {
  std::vector<int> ids = (profile.*get)();
  ids.push_back(id);
  (profile.*set)(ids);
  ExpectRoundTrip(ids, (profile.*get)());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  bf::log::SetLevel(spdlog::level::off);
  harness = new Harness;
  // Memory-backed when the machine has it: millions of commits need no disk.
  std::error_code noShm;
  const std::filesystem::path base =
      std::filesystem::is_directory("/dev/shm", noShm) ? "/dev/shm" : std::filesystem::temp_directory_path();
  std::string pattern = (base / "bonefall-fuzz-XXXXXX").string();
  if (!mkdtemp(pattern.data())) __builtin_trap();
  harness->folder = pattern;
  std::atexit(RemoveFolder);
  const std::filesystem::path file = harness->folder / "settings.db";
  auto opened = bf::SqliteSettingsStore::Open(file);
  if (!opened.store) __builtin_trap();
  harness->world = std::make_unique<bf::World>();
  harness->world->SetService<bf::SettingsStore>(std::move(opened.store));
  harness->profile = harness->world->CreateGameObject("Profile")->AddComponent<bf::Func>();
  if (sqlite3_open(file.c_str(), &harness->raw) != SQLITE_OK) __builtin_trap();
  sqlite3_exec(harness->raw, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
  sqlite3_prepare_v2(harness->raw, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)", -1,
                     &harness->insert, nullptr);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  sqlite3* raw = harness->raw;
  sqlite3_exec(raw, "BEGIN; DELETE FROM prefs", nullptr, nullptr, nullptr);
  for (const char* key : kKeys) {
    if (!input.ConsumeBool()) continue;
    sqlite3_stmt* insert = harness->insert;
    sqlite3_bind_text(insert, 1, key, -1, SQLITE_STATIC);
    sqlite3_bind_text(insert, 2, kKinds[input.ConsumeIntegralInRange(0, 2)], -1, SQLITE_STATIC);
    BindValue(input, insert);
    sqlite3_step(insert);
    sqlite3_reset(insert);
    sqlite3_clear_bindings(insert);
  }
  sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);

  bf::Func& profile = *harness->profile;
  profile.Coin();
  profile.StickManCurrent();
  profile.Sound();
  profile.Slow();
  profile.IsRate();
  profile.MissionSaveCurrentCount();
  profile.MissionSaveEndCount();
  profile.MissionSaveName();
  profile.OneTimeMission();
  profile.CoinGetAfterCompleteMission();
  profile.PartBreakBoneMission();
  profile.DailyCount();
  profile.CurrentDay();
  profile.DaillyIdGift();
  profile.Language();
  for (int id : {1, 2, 12}) {
    profile.GetBestScore(id);
    profile.GetWatchVideoStickShop(id);
    profile.GetWatchVideoPropShop(id);
    profile.GetWatchVideoVehicleShop(id);
  }
  const int id = input.ConsumeIntegralInRange(0, 1 << 20);
  Unlock(profile, &bf::Func::MapUnLock, &bf::Func::SetMapUnLock, id);
  Unlock(profile, &bf::Func::PropUnLock, &bf::Func::SetPropUnLock, id);
  Unlock(profile, &bf::Func::StickUnLock, &bf::Func::SetStickUnLock, id);
  Unlock(profile, &bf::Func::VehicleUnLock, &bf::Func::SetVehicleUnLock, id);
  const std::vector<std::string> plan = profile.DailyReward();
  profile.SetDailyReward(plan);
  if (profile.DailyReward() != plan) __builtin_trap();
  return 0;
}
