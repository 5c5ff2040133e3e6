// What one settings write costs the main thread: on a free file, and while
// another program holds the file's write lock (the first write after a while
// waits for it, briefly; the writes right after it do not wait at all).
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/settings/SqliteSettingsStore.h"

namespace bf::bench {
namespace {

class SaveFolder {
 public:
  SaveFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "bonefall-bench-XXXXXX").string();
    path_ = mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::temp_directory_path() / "bonefall-bench";
  }
  ~SaveFolder() { std::filesystem::remove_all(path_); }
  std::filesystem::path file() const { return path_ / "settings.db"; }

 private:
  std::filesystem::path path_;
};

std::unique_ptr<SqliteSettingsStore> Open(const SaveFolder& folder) {
  return std::move(SqliteSettingsStore::Open(folder.file()).store);
}

// Another program's connection holding the write lock while it lives.
class HeldLock {
 public:
  explicit HeldLock(const std::filesystem::path& file) {
    sqlite3_open(file.c_str(), &db_);
    sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  }
  ~HeldLock() {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
  }

 private:
  sqlite3* db_ = nullptr;
};

void BM_SettingsWrite(benchmark::State& state) {
  log::SetLevel(spdlog::level::err);
  SaveFolder folder;
  auto store = Open(folder);
  float coins = 0.0f;
  for (auto _ : state) store->SetFloat("Coin", coins += 1.0f);
}
BENCHMARK(BM_SettingsWrite);

void BM_SettingsWriteFirstUnderHeldLock(benchmark::State& state) {
  log::SetLevel(spdlog::level::off);
  SaveFolder folder;
  for (auto _ : state) {
    state.PauseTiming();
    auto store = Open(folder);
    auto lock = std::make_unique<HeldLock>(folder.file());
    state.ResumeTiming();
    store->SetFloat("Coin", 1.0f);
    state.PauseTiming();
    lock.reset();
    store.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SettingsWriteFirstUnderHeldLock)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_SettingsWriteLaterUnderHeldLock(benchmark::State& state) {
  log::SetLevel(spdlog::level::off);
  SaveFolder folder;
  auto store = Open(folder);
  HeldLock lock(folder.file());
  store->SetFloat("Coin", 0.0f);  // the one write that waits
  float coins = 0.0f;
  for (auto _ : state) store->SetFloat("Coin", coins += 1.0f);
}
// Within the second after the wait, so every measured write is one that must not wait.
BENCHMARK(BM_SettingsWriteLaterUnderHeldLock)->Iterations(2000);

}  // namespace
}  // namespace bf::bench
