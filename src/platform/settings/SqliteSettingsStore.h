#pragma once
// The settings store kept in one SQLite file (table "prefs"). Each write is
// committed at once in WAL mode, so a crash or kill right after a call loses
// nothing. A write waits only briefly for a lock another program holds; what
// could not be committed stays in memory, is read in place of the file, and
// goes in with the next commit that succeeds.
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/settings/PendingWrites.h"
#include "platform/settings/SettingsStore.h"
#include "platform/settings/StoredValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace bf {

class FolderLock;

class SqliteSettingsStore final : public SettingsStore {
 public:
  enum class OpenFailure {
    Damaged,      // SQLite says it is not a database or is corrupt, or it failed its check
    Unavailable,  // anything else (locked, out of handles or disk, unreadable, foreign layout): left untouched
  };
  struct OpenResult {
    std::unique_ptr<SqliteSettingsStore> store;  // empty on failure
    OpenFailure failure = OpenFailure::Damaged;
    std::string reason;
  };
  // Opens or creates the database file and checks it; never throws.
  static OpenResult Open(const std::filesystem::path& file);

  // Writes what is still pending, waiting a little longer than a write does.
  ~SqliteSettingsStore() override;
  SqliteSettingsStore(const SqliteSettingsStore&) = delete;
  SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

  // Keeps the data folder's lock for as long as this store lives.
  void HoldFolderLock(std::unique_ptr<FolderLock> lock);

  bool HasKey(const std::string& key) override;
  int GetInt(const std::string& key, int fallback) override;
  float GetFloat(const std::string& key, float fallback) override;
  std::string GetString(const std::string& key, const std::string& fallback) override;
  void SetInt(const std::string& key, int value) override;
  void SetFloat(const std::string& key, float value) override;
  void SetString(const std::string& key, const std::string& value) override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;
  int KeyCount() override;
  // A consistent copy of the file (SQLite's backup), named by TimestampedSibling.
  std::optional<std::string> KeepCopy(const std::string& label) override;

  // Changes kept in memory because the file would not take them yet.
  std::size_t PendingCount() const { return pending_.size(); }

 private:
  struct Closer {
    void operator()(sqlite3* db) const;
    void operator()(sqlite3_stmt* statement) const;
  };
  using Connection = std::unique_ptr<sqlite3, Closer>;
  using Statement = std::unique_ptr<sqlite3_stmt, Closer>;
  class Execution;
  struct CommitFailure;

  SqliteSettingsStore(Connection db, std::filesystem::path file);
  // Prepares the cached statements; the SQLite result code.
  int PrepareStatements();
  // The key's value: the pending one if any, else the file's; none when absent.
  std::optional<StoredValue> Lookup(const std::string& key);
  void Change(const std::string& key, std::optional<StoredValue> value);
  // Commits every pending change in one transaction, waiting up to `waitMs`
  // for the write lock. On failure the changes stay pending.
  void CommitPending(int waitMs);
  std::optional<CommitFailure> TryCommit(int waitMs);
  int Apply(const std::string& key, const std::optional<StoredValue>& value);
  // How long a write may wait now: not at all while the file was found busy a moment ago.
  int WriteWaitMs() const;

  std::unique_ptr<FolderLock> folderLock_;  // first: released after the file is closed
  std::filesystem::path file_;
  Connection db_;  // before the statements: closed after they are finalised
  Statement select_;
  Statement keys_;
  Statement upsert_;
  Statement delete_;
  Statement deleteAll_;
  Statement begin_;
  Statement commit_;
  Statement rollback_;
  PendingWrites pending_;
  StoredValueReader reader_;
  bool heldBack_ = false;  // a commit failed and the player has been told
  std::chrono::steady_clock::time_point busyUntil_{};
};

}  // namespace bf
