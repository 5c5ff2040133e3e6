/*
 * Tests the settings store in memory and on SQLite, then what is particular to the file:
 * durability, odd rows, damage, passing trouble and the lock on the data folder. OpenFolder
 * returns either a store or a refusal with a reason, and the store it returns holds the folder
 * until it is destroyed. Tests therefore let one store go before opening the next. Crashes and
 * resource limits are played out in forked children, which report through their exit status.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/settings/SettingsStore.h"
#include "RawDatabase.h"
#include "support/FileBytes.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace bf {
namespace {

namespace fs = std::filesystem;

// Counts entries whose file name starts with prefix: rfind from position 0 can match nowhere but
// at the start.
int CountNamed(const fs::path& dir, const std::string& prefix) {
  int count = 0;
  for (const auto& entry : fs::directory_iterator(dir)) count += entry.path().filename().string().rfind(prefix, 0) == 0;
  return count;
}

// Both stores must behave alike; the game runs on either.
class StoreKinds : public ::testing::TestWithParam<bool> {
 protected:
  // The parameter true selects the SQLite store in the temporary folder, false the one in memory.
  // A refused opening gives a null store, which is why each test asserts it first.
  std::unique_ptr<SettingsStore> Make() {
    return GetParam() ? SettingsStore::OpenFolder(dir_.path()).store : SettingsStore::InMemory();
  }
  test::TempDir dir_;
};

TEST_P(StoreKinds, NumbersReadByValueAcrossKindsAndOtherKindsReadAsFallback) {
  auto store = Make();
  ASSERT_TRUE(store);
  store->SetInt("Coin", 500);
  store->SetFloat("Sound", -1.0f);
  store->SetFloat("MissionSaveCurrentCount", 2.5f);
  store->SetString("Language", "russian");
  store->SetString("Name", "Бонефол");

  EXPECT_EQ(store->GetInt("Coin"), 500);
  EXPECT_EQ(store->GetFloat("Sound"), -1.0f);
  EXPECT_EQ(store->GetString("Language"), "russian");
  EXPECT_EQ(store->GetString("Name"), "Бонефол");
  // A coin balance stored as an int must not read as 0 and be overwritten by the next credit.
  EXPECT_EQ(store->GetFloat("Coin", 0.0f), 500.0f);
  // A fallback of 7 differs from the stored number, so getting -1 proves the float was converted
  // and not ignored.
  EXPECT_EQ(store->GetInt("Sound", 7), -1);
  // The fraction is dropped: 2.5 reads as 2.
  EXPECT_EQ(store->GetInt("MissionSaveCurrentCount", 7), 2);
  // Text is not parsed as a number, and in the other direction a number is not turned into text;
  // both give the fallback.
  EXPECT_EQ(store->GetFloat("Language", 2.5f), 2.5f);
  EXPECT_EQ(store->GetInt("Language", 3), 3);
  EXPECT_EQ(store->GetString("Coin", "none"), "none");
  EXPECT_EQ(store->GetInt("Missing", -3), -3);
}

TEST_P(StoreKinds, OverwriteChangesKindDeleteRemovesAndKeysAreCounted) {
  auto store = Make();
  ASSERT_TRUE(store);
  EXPECT_EQ(store->KeyCount(), 0);
  store->SetInt("Key", 1);
  store->SetString("Key", "text");
  // The string replaced the int under the same key, so reading an int now gives the fallback.
  EXPECT_EQ(store->GetInt("Key", -1), -1);
  EXPECT_EQ(store->GetString("Key"), "text");
  store->SetInt("A", 1);
  store->SetInt("B", 2);
  // Key was written twice but counts once, beside A and B.
  EXPECT_EQ(store->KeyCount(), 3);
  store->DeleteKey("Key");
  EXPECT_FALSE(store->HasKey("Key"));
  EXPECT_EQ(store->KeyCount(), 2);
  store->DeleteAll();
  EXPECT_FALSE(store->HasKey("A"));
  EXPECT_FALSE(store->HasKey("B"));
  EXPECT_EQ(store->KeyCount(), 0);
}

std::string StoreName(const ::testing::TestParamInfo<bool>& param) { return param.param ? "Sqlite" : "Memory"; }
INSTANTIATE_TEST_SUITE_P(Settings, StoreKinds, ::testing::Values(false, true), StoreName);

TEST(SqliteSettings, EveryWriteSurvivesReopening) {
  test::TempDir dir;
  {
    auto store = SettingsStore::OpenFolder(dir.path()).store;
    ASSERT_TRUE(store);
    store->SetInt("Coin", 99);
    store->SetFloat("Slow", 1.0f);
    store->SetString("UnlockMap", "1-2-3");
  }
  // The first store went out of scope above, which released the folder; while it lived this
  // opening would be refused.
  auto reopened = SettingsStore::OpenFolder(dir.path()).store;
  ASSERT_TRUE(reopened);
  EXPECT_EQ(reopened->GetInt("Coin"), 99);
  EXPECT_FLOAT_EQ(reopened->GetFloat("Slow"), 1.0f);
  EXPECT_EQ(reopened->GetString("UnlockMap"), "1-2-3");
}

TEST(SqliteSettings, WriteSurvivesAKillRightAfterTheCallAndTheFolderIsFreeAgain) {
  test::TempDir dir;
  // The child does the writing so that it can die for real while the parent goes on to inspect the
  // folder.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto store = SettingsStore::OpenFolder(dir.path()).store;
    // Leaves at once, without running the exit handlers the child inherited from the test program.
    if (!store) ::_exit(1);
    store->SetInt("Coin", 4321);
    store->SetString("UnlockVehicle", "0-3-7");
    // No destructor, no close: the process dies the way a killed game does.
    ::kill(::getpid(), SIGKILL);
    ::_exit(1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // Tells the kill apart from the exit with status 1, so passing this means both writes had
  // returned before the process died.
  ASSERT_TRUE(WIFSIGNALED(status));
  auto reopened = SettingsStore::OpenFolder(dir.path()).store;
  ASSERT_TRUE(reopened) << "a killed game must not leave its data folder locked";
  EXPECT_EQ(reopened->GetInt("Coin"), 4321);
  EXPECT_EQ(reopened->GetString("UnlockVehicle"), "0-3-7");
}

TEST(SqliteSettings, RowsWrittenByHandReadByTheirStoredValue) {
  test::TempDir dir;
  // The result is dropped at the end of the statement, which closes the store again before the raw
  // connection opens the file.
  SettingsStore::OpenFolder(dir.path());  // creates the file and its table
  {
    test::RawDatabase raw(dir / "settings.db");
    // The second column names a kind and the third holds the value, and here they disagree on
    // purpose: an integer under float, text under float, a blob under float and a number under
    // string.
    ASSERT_TRUE(raw.Exec("INSERT INTO prefs VALUES ('Coin', 'int', 500), ('Sound', 'float', 1), "
                         "('Slow', 'float', 'on'), ('Rate', 'float', x'0102'), ('Language', 'string', 7)"));
  }
  auto store = SettingsStore::OpenFolder(dir.path()).store;
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetFloat("Coin", 0.0f), 500.0f);
  EXPECT_EQ(store->GetFloat("Sound", 0.0f), 1.0f);
  // A value that is not a number gives the fallback, even though the row calls itself a float. The
  // blob in the next check behaves the same.
  EXPECT_EQ(store->GetFloat("Slow", 1.0f), 1.0f);
  EXPECT_EQ(store->GetFloat("Rate", -1.0f), -1.0f);
  EXPECT_EQ(store->GetString("Language", "English"), "English");
  // The row says string but holds the number 7, so GetInt finds it while GetString above fell
  // back.
  EXPECT_EQ(store->GetInt("Language", 0), 7);
}

TEST(SqliteSettings, DamagedFileIsMovedAsideAndAFreshStoreStarts) {
  test::TempDir dir;
  {
    std::ofstream junk(dir / "settings.db", std::ios::binary);
    junk << "this is not a database at all, just some bytes that a broken copy left";
  }
  auto store = SettingsStore::OpenFolder(dir.path()).store;
  ASSERT_TRUE(store);
  // The replacement must accept writes, not merely open.
  store->SetInt("Coin", 3);
  EXPECT_EQ(store->GetInt("Coin"), 3);
  EXPECT_EQ(CountNamed(dir.path(), "settings.db.broken-"), 1) << "the damaged file must be kept, not deleted";
}

// A healthy save meeting trouble that passes: the file must stay exactly as it
// was (never moved aside as broken), the launch plays in memory with one
// warning, and the next launch finds the save again.
struct PassingTrouble {
  const char* what;
  std::function<void(const fs::path& dir)> arrange;  // on disk, before the launch
  std::function<void()> limit;                       // in the launching process only
  std::function<void(const fs::path& dir)> clear;
};

// Changes only the soft limit. The hard limit stays as it was, so the process may raise the soft
// one again later.
void LimitTo(int resource, rlim_t value) {
  rlimit limit{};
  getrlimit(resource, &limit);
  limit.rlim_cur = value;
  setrlimit(resource, &limit);
}

// Each case saves a coin value, arranges the trouble, lets a child launch under it, then checks
// that the file kept its exact bytes and that the value is there once the trouble is cleared.
TEST(SqliteSettings, PassingTroubleKeepsTheFileUntouchedAndPlaysInMemory) {
  const PassingTrouble troubles[] = {
      {"the log file is a folder", [](const fs::path& dir) { fs::create_directory(dir / "settings.db-wal"); }, [] {},
       [](const fs::path& dir) { fs::remove(dir / "settings.db-wal"); }},
      {"no file handles left", [](const fs::path&) {},
       [] {
         // Room for the folder lock and the database, none for its log files.
         const int lowestFree = ::dup(0);
         ::close(lowestFree);
         // The limit is one above the highest descriptor allowed. dup returns the lowest free
         // number, so if that is 5 the limit becomes 7, leaving 5 and 6 to open.
         LimitTo(RLIMIT_NOFILE, static_cast<rlim_t>(lowestFree + 2));
       },
       [](const fs::path&) {}},
      {"the disk is full", [](const fs::path&) {},
       [] {
         ::signal(SIGXFSZ, SIG_IGN);
         // With the signal ignored, a write past the limit fails with an error instead of killing
         // the process, which is how a full disk appears to the store.
         LimitTo(RLIMIT_FSIZE, 0);
       },
       [](const fs::path&) {}},
      {"its table has a layout of another version",
       [](const fs::path& dir) {
         // The file is healthy SQLite, but the table has one column more than the store's own.
         // There is nothing to clear afterwards, since the raw read at the end names its column.
         test::RawDatabase raw(dir / "settings.db");
         raw.Exec("ALTER TABLE prefs ADD COLUMN note TEXT");
       },
       [] {}, [](const fs::path&) {}},
  };
  for (const PassingTrouble& trouble : troubles) {
    SCOPED_TRACE(trouble.what);
    test::TempDir dir;
    // The temporary store is gone after this statement, so the folder is free for the child.
    SettingsStore::OpenFolder(dir.path()).store->SetFloat("Coin", 77.0f);
    trouble.arrange(dir.path());
    // Taken after arranging, so changes made by the arrangement itself do not count as damage done
    // by the launch.
    const std::string before = test::FileBytes(dir / "settings.db");

    // Limits apply to a whole process, so they are set in a child and cannot spoil later cases.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      test::LogCapture log;
      log::Warn("test: the log is ready");  // sets the log up while handles are still free
      rlimit files{}, sizes{};
      getrlimit(RLIMIT_NOFILE, &files);
      getrlimit(RLIMIT_FSIZE, &sizes);
      trouble.limit();
      // Runs under the tightened limits, which are lifted straight afterwards so that the checks
      // below measure the store chosen at opening and not the limits.
      auto store = SettingsStore::OpenFolder(dir.path()).store;
      setrlimit(RLIMIT_NOFILE, &files);
      setrlimit(RLIMIT_FSIZE, &sizes);
      if (!store) ::_exit(10);
      // The fallback store must work normally for the session, though this 5 must not reach the
      // file.
      store->SetFloat("Coin", 5.0f);
      if (store->GetFloat("Coin") != 5.0f) ::_exit(11);
      // Exactly one warning: silence would hide that progress is not being kept, and repeats would
      // mean it was reported more than once per launch.
      if (log.Count("left as it is") != 1) ::_exit(12);
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Anything but a normal exit, such as a crash under the limits, fails here before the status
    // is read.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "10: no store, 11: the store lost a write, 12: not one warning";
    EXPECT_EQ(CountNamed(dir.path(), "settings.db.broken-"), 0);
    EXPECT_EQ(test::FileBytes(dir / "settings.db"), before);

    trouble.clear(dir.path());
    test::RawDatabase raw(dir / "settings.db");
    // SQLite renders the stored real 77 as the text 77.0. Finding it shows that the child's 5
    // stayed in memory.
    EXPECT_EQ(raw.Value("Coin"), "77.0") << "the next launch finds the save as it was";
  }
}

TEST(SettingsFolder, OneGamePerDataFolder) {
  test::TempDir dir;
  auto first = SettingsStore::OpenFolder(dir.path());
  ASSERT_TRUE(first.store);
  first.store->SetFloat("Coin", 10.0f);

  SettingsStore::Opening second = SettingsStore::OpenFolder(dir.path());
  EXPECT_FALSE(second.store);
  EXPECT_EQ(second.refusal, SettingsStore::Refusal::InUse);
  // The reason names the process holding the lock, which here is the test itself, since both
  // openings come from it.
  EXPECT_EQ(second.reason, "process " + std::to_string(::getpid()));

  // Destroying the store is what releases the folder.
  first.store.reset();
  SettingsStore::Opening later = SettingsStore::OpenFolder(dir.path());
  ASSERT_TRUE(later.store) << "the folder is free once the first copy is gone";
  // The value written by the first store also shows that the refused opening did it no harm.
  EXPECT_EQ(later.store->GetFloat("Coin"), 10.0f);
}

TEST(SettingsFolder, FolderThatCannotHoldASaveIsRefused) {
  test::TempDir dir;
  std::ofstream(dir / "file") << "x";
  // A plain file, a path beneath a plain file, a device, and a directory in the proc file system
  // where a save cannot be created.
  const fs::path folders[] = {dir / "file", dir / "file" / "sub", "/dev/null", "/proc/self"};
  for (const fs::path& folder : folders) {
    SCOPED_TRACE(folder.string());
    SettingsStore::Opening opening = SettingsStore::OpenFolder(folder);
    EXPECT_FALSE(opening.store);
    // Must be told apart from InUse: here no other game holds the folder, so waiting for one to
    // quit would not help.
    EXPECT_EQ(opening.refusal, SettingsStore::Refusal::CannotHoldSave);
    EXPECT_FALSE(opening.reason.empty());
  }
}

// The environment belongs to the whole process, so each variable is unset again for the tests that
// follow.
TEST(SettingsFolder, FlagWinsOverEnvironment) {
  ::setenv("BONEFALL_DATA_DIR", "/tmp/from-env", 1);
  EXPECT_EQ(SettingsStore::DefaultFolder("/tmp/from-flag"), fs::path("/tmp/from-flag"));
  // With no flag given, the environment variable decides.
  EXPECT_EQ(SettingsStore::DefaultFolder(), fs::path("/tmp/from-env"));
  ::unsetenv("BONEFALL_DATA_DIR");
  ::setenv("XDG_DATA_HOME", "relative/path", 1);
  // The XDG convention treats relative paths as invalid, so the variable must be ignored rather
  // than resolved against the current directory.
  EXPECT_NE(SettingsStore::DefaultFolder(), fs::path("relative/path/bonefall"));
  ::unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace bf
