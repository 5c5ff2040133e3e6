#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <string>

#include "platform/settings/SettingsStore.h"
#include "support/TempDir.h"

namespace bf {
namespace {

namespace fs = std::filesystem;

// Both stores must behave alike; the game runs on either.
class StoreKinds : public ::testing::TestWithParam<bool> {
 protected:
  std::unique_ptr<SettingsStore> Make() {
    return GetParam() ? SettingsStore::OpenFolder(dir_.path()) : SettingsStore::InMemory();
  }
  test::TempDir dir_;
};

TEST_P(StoreKinds, ValuesKeepTheirKindAndOtherKindsReadAsFallback) {
  auto store = Make();
  store->SetInt("Coin", 1250);
  store->SetFloat("Sound", -1.0f);
  store->SetString("Language", "russian");
  store->SetString("Name", "Бонефол");

  EXPECT_EQ(store->GetInt("Coin"), 1250);
  EXPECT_FLOAT_EQ(store->GetFloat("Sound"), -1.0f);
  EXPECT_EQ(store->GetString("Language"), "russian");
  EXPECT_EQ(store->GetString("Name"), "Бонефол");
  // A key holding another kind reads as the caller's fallback, not a conversion.
  EXPECT_EQ(store->GetInt("Sound", 7), 7);
  EXPECT_FLOAT_EQ(store->GetFloat("Coin", 2.5f), 2.5f);
  EXPECT_EQ(store->GetString("Coin", "none"), "none");
  EXPECT_EQ(store->GetInt("Missing", -3), -3);
}

TEST_P(StoreKinds, OverwriteChangesKindAndDeleteRemoves) {
  auto store = Make();
  store->SetInt("Key", 1);
  store->SetString("Key", "text");
  EXPECT_EQ(store->GetInt("Key", -1), -1);
  EXPECT_EQ(store->GetString("Key"), "text");
  store->DeleteKey("Key");
  EXPECT_FALSE(store->HasKey("Key"));
  store->SetInt("A", 1);
  store->SetInt("B", 2);
  store->DeleteAll();
  EXPECT_FALSE(store->HasKey("A"));
  EXPECT_FALSE(store->HasKey("B"));
}

std::string StoreName(const ::testing::TestParamInfo<bool>& param) { return param.param ? "Sqlite" : "Memory"; }
INSTANTIATE_TEST_SUITE_P(Settings, StoreKinds, ::testing::Values(false, true), StoreName);

TEST(SqliteSettings, EveryWriteSurvivesReopening) {
  test::TempDir dir;
  {
    auto store = SettingsStore::OpenFolder(dir.path());
    store->SetInt("Coin", 99);
    store->SetFloat("Slow", 1.0f);
    store->SetString("UnlockMap", "1-2-3");
  }
  auto reopened = SettingsStore::OpenFolder(dir.path());
  EXPECT_EQ(reopened->GetInt("Coin"), 99);
  EXPECT_FLOAT_EQ(reopened->GetFloat("Slow"), 1.0f);
  EXPECT_EQ(reopened->GetString("UnlockMap"), "1-2-3");
}

TEST(SqliteSettings, WriteSurvivesAKillRightAfterTheCall) {
  test::TempDir dir;
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto store = SettingsStore::OpenFolder(dir.path());
    store->SetInt("Coin", 4321);
    store->SetString("UnlockVehicle", "0-3-7");
    // No destructor, no close: the process dies the way a killed game does.
    ::kill(::getpid(), SIGKILL);
    ::_exit(1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  auto reopened = SettingsStore::OpenFolder(dir.path());
  EXPECT_EQ(reopened->GetInt("Coin"), 4321);
  EXPECT_EQ(reopened->GetString("UnlockVehicle"), "0-3-7");
}

TEST(SqliteSettings, TwoOpenCopiesSeeEachOthersWrites) {
  test::TempDir dir;
  auto first = SettingsStore::OpenFolder(dir.path());
  auto second = SettingsStore::OpenFolder(dir.path());
  first->SetInt("Coin", 5);
  EXPECT_EQ(second->GetInt("Coin"), 5);
  second->SetInt("Coin", 6);
  EXPECT_EQ(first->GetInt("Coin"), 6);
}

TEST(SqliteSettings, DamagedFileIsMovedAsideAndAFreshStoreStarts) {
  test::TempDir dir;
  {
    std::ofstream junk(dir / "settings.db", std::ios::binary);
    junk << "this is not a database at all, just some bytes that a broken copy left";
  }
  auto store = SettingsStore::OpenFolder(dir.path());
  store->SetInt("Coin", 3);
  EXPECT_EQ(store->GetInt("Coin"), 3);

  int asides = 0;
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    if (entry.path().filename().string().rfind("settings.db.broken-", 0) == 0) ++asides;
  }
  EXPECT_EQ(asides, 1) << "the damaged file must be kept, not deleted";
}

TEST(SqliteSettings, UnwritableFolderFallsBackToMemory) {
  test::TempDir dir;
  std::ofstream(dir / "file") << "x";
  // A folder below a plain file cannot be created.
  auto store = SettingsStore::OpenFolder(dir / "file" / "sub");
  store->SetInt("Coin", 4);
  EXPECT_EQ(store->GetInt("Coin"), 4);
}

TEST(SettingsFolder, FlagWinsOverEnvironment) {
  ::setenv("BONEFALL_DATA_DIR", "/tmp/from-env", 1);
  EXPECT_EQ(SettingsStore::DefaultFolder("/tmp/from-flag"), fs::path("/tmp/from-flag"));
  EXPECT_EQ(SettingsStore::DefaultFolder(), fs::path("/tmp/from-env"));
  ::unsetenv("BONEFALL_DATA_DIR");
  ::setenv("XDG_DATA_HOME", "relative/path", 1);
  EXPECT_NE(SettingsStore::DefaultFolder(), fs::path("relative/path/bonefall"));
  ::unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace bf
