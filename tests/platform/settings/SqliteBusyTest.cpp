/*
 * Checks what the settings store does while a second connection holds SQLite's write lock. Writes,
 * deletes and a wipe queue in memory, and reads answer from that queue. The next write after the
 * lock is gone, or closing the store, puts the queue in the file. The fixture plays both sides:
 * the store and a raw connection to the same file. The last test copies an open store and reads
 * the copy back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "RawDatabase.h"
#include "platform/settings/SqliteSettingsStore.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace bf {
namespace {

// Another program (a backup tool, the sqlite3 shell) holding the file's write lock.
class HeldWriteLock : public ::testing::Test {
 protected:
  void SetUp() override {
    auto opened = SqliteSettingsStore::Open(file_);
    ASSERT_TRUE(opened.store) << opened.reason;
    store_ = std::move(opened.store);
    store_->SetFloat("Coin", 100.0f);
    store_->SetInt("BestScore1", 40);
    // IMMEDIATE takes the write lock at once instead of at the first write. The two values above
    // must be stored before it, or they would queue too.
    ASSERT_TRUE(other_.Exec("BEGIN IMMEDIATE"));
  }
  void Release() { ASSERT_TRUE(other_.Exec("COMMIT")); }

  test::TempDir dir_;
  std::filesystem::path file_ = dir_ / "settings.db";
  std::unique_ptr<SqliteSettingsStore> store_;
  // Built from file_, which is built from dir_, so declaration order matters. Destruction runs
  // backwards, so dir_ goes last.
  test::RawDatabase other_{file_};
};

TEST_F(HeldWriteLock, WritesWaitInMemoryReadNewestAndLandWithTheNextCommit) {
  test::LogCapture log;
  store_->SetFloat("Coin", 500.0f);
  store_->SetFloat("Coin", 600.0f);
  store_->SetInt("BestScore2", 75);
  EXPECT_EQ(store_->GetFloat("Coin", 0.0f), 600.0f);
  EXPECT_EQ(store_->GetInt("BestScore2", 0), 75);
  EXPECT_TRUE(store_->HasKey("BestScore2"));
  // Three writes but two keys: 600 replaced 500 for Coin.
  EXPECT_EQ(store_->PendingCount(), 2u);
  EXPECT_EQ(other_.Value("Coin"), "100.0") << "nothing reached the file yet";
  EXPECT_EQ(log.Count("kept in memory"), 1) << "one warning, not one per write";

  Release();
  store_->SetInt("BestScore1", 41);
  EXPECT_EQ(store_->PendingCount(), 0u);
  EXPECT_EQ(other_.Value("Coin"), "600.0");
  EXPECT_EQ(other_.Value("BestScore2"), "75");
  EXPECT_EQ(other_.Value("BestScore1"), "41");
}

TEST_F(HeldWriteLock, DeletesAndAWipeWaitLikeWrites) {
  store_->DeleteKey("BestScore1");
  EXPECT_FALSE(store_->HasKey("BestScore1"));
  store_->DeleteAll();
  // Set after the wipe, so it survives as the one key left.
  store_->SetString("New", "Choi Lan dau ne");
  EXPECT_FALSE(store_->HasKey("Coin"));
  EXPECT_EQ(store_->GetFloat("Coin", -1.0f), -1.0f);
  EXPECT_EQ(store_->KeyCount(), 1);

  Release();
  store_->SetInt("DailyCount", 1);
  EXPECT_EQ(other_.Text("SELECT group_concat(key, ',') FROM (SELECT key FROM prefs ORDER BY key)"),
            "DailyCount,New");
}

TEST_F(HeldWriteLock, ClosingWritesWhatIsStillWaiting) {
  store_->SetFloat("Coin", 750.0f);
  Release();
  // Release must come first; closing is then the only step left that can write Coin.
  store_.reset();
  EXPECT_EQ(other_.Value("Coin"), "750.0");
}

TEST(SqliteCopy, CopyHoldsEveryKeyAndTheOriginalStays) {
  test::TempDir dir;
  auto opened = SqliteSettingsStore::Open(dir / "settings.db");
  ASSERT_TRUE(opened.store);
  SqliteSettingsStore& store = *opened.store;
  store.SetFloat("Coin", 1234.0f);
  store.SetString("MapUnLock", "1-2-5");

  const std::optional<std::string> first = store.KeepCopy("before-reset");
  const std::optional<std::string> second = store.KeepCopy("before-reset");
  ASSERT_TRUE(first && second);
  // Starting at position 0 makes rfind a prefix test.
  EXPECT_EQ(first->rfind("settings.db.before-reset-", 0), 0u) << *first;
  EXPECT_NE(*first, *second) << "copies made in the same second must not overwrite each other";

  test::RawDatabase copy(dir / *first);
  EXPECT_EQ(copy.Value("Coin"), "1234.0");
  EXPECT_EQ(copy.Value("MapUnLock"), "1-2-5");
  EXPECT_EQ(copy.Text("PRAGMA integrity_check"), "ok");
  EXPECT_EQ(store.GetFloat("Coin", 0.0f), 1234.0f);
}

}  // namespace
}  // namespace bf
