#pragma once
// The settings store kept in one SQLite file (table "prefs"). Each write is its
// own committed transaction in WAL mode, so a crash or kill right after a call
// loses nothing, and other running copies of the game on the same file wait
// for each other instead of failing (the last write wins).
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/settings/SettingsStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace bf {

class SqliteSettingsStore final : public SettingsStore {
 public:
  enum class OpenFailure {
    Damaged,      // not a database, failed its check, wrong table layout, or cannot be opened
    Unavailable,  // healthy or absent but unusable now (read-only, locked too long, out of memory)
  };
  struct OpenResult {
    std::unique_ptr<SqliteSettingsStore> store;  // empty on failure
    OpenFailure failure = OpenFailure::Damaged;
    std::string reason;
  };
  // Opens or creates the database file and checks it; never throws.
  static OpenResult Open(const std::filesystem::path& file);

  ~SqliteSettingsStore() override;
  SqliteSettingsStore(const SqliteSettingsStore&) = delete;
  SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

  bool HasKey(const std::string& key) override;
  int GetInt(const std::string& key, int fallback) override;
  float GetFloat(const std::string& key, float fallback) override;
  std::string GetString(const std::string& key, const std::string& fallback) override;
  void SetInt(const std::string& key, int value) override;
  void SetFloat(const std::string& key, float value) override;
  void SetString(const std::string& key, const std::string& value) override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;

 private:
  struct Closer {
    void operator()(sqlite3* db) const;
    void operator()(sqlite3_stmt* statement) const;
  };
  using Connection = std::unique_ptr<sqlite3, Closer>;
  using Statement = std::unique_ptr<sqlite3_stmt, Closer>;
  class Execution;

  explicit SqliteSettingsStore(Connection db);
  // Prepares the cached statements; the reason on failure.
  std::optional<std::string> PrepareStatements();
  // Looks the key up with `select_`: the storage class of its value (SQLITE_INTEGER...)
  // when it holds a value of `kind`, else 0. The row stays current while `run` lives.
  int SelectValue(Execution& run, const std::string& key, const char* kind);
  // Steps a write statement to its end, logging a failure.
  void Write(Execution& run, const char* action, const std::string& key);
  void ReportFailure(const char* action, const std::string& key);

  Connection db_;  // first: closed after the statements are finalised
  Statement has_;
  Statement select_;
  Statement upsert_;
  Statement delete_;
  Statement deleteAll_;
};

}  // namespace bf
