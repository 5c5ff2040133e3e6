#pragma once
// A plain SQLite connection to a settings file, for tests that must reach the
// file behind the store's back: hold its write lock, plant rows the game never
// writes, read what really landed on disk.
#include <sqlite3.h>

#include <filesystem>
#include <optional>
#include <string>

namespace bf::test {

class RawDatabase {
 public:
  explicit RawDatabase(const std::filesystem::path& file) { sqlite3_open(file.c_str(), &db_); }
  ~RawDatabase() { sqlite3_close(db_); }
  RawDatabase(const RawDatabase&) = delete;
  RawDatabase& operator=(const RawDatabase&) = delete;

  // Runs `sql`; true when it succeeded.
  bool Exec(const std::string& sql) { return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK; }
  // The first column of the first row as text; none when there is no row.
  // `parameter`, when given, is bound to ?1.
  std::optional<std::string> Text(const std::string& sql, const std::optional<std::string>& parameter = {}) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) return std::nullopt;
    if (parameter) sqlite3_bind_text(statement, 1, parameter->c_str(), -1, SQLITE_TRANSIENT);
    std::optional<std::string> result;
    if (sqlite3_step(statement) == SQLITE_ROW) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
      result = text ? text : "";
    }
    sqlite3_finalize(statement);
    return result;
  }
  // The stored value of a key as text; none when the key is absent.
  std::optional<std::string> Value(const std::string& key) {
    return Text("SELECT value FROM prefs WHERE key = ?1", key);
  }

 private:
  sqlite3* db_ = nullptr;
};

}  // namespace bf::test
