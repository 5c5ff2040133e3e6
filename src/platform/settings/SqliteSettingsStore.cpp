#include "platform/settings/SqliteSettingsStore.h"

#include <sqlite3.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "platform/core/Log.h"

namespace bf {

namespace {

// Other tools read this file; the layout must stay exactly this.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, "
    "kind TEXT NOT NULL CHECK (kind IN ('int','float','string')), value NOT NULL)";
// The layout as pragma_table_info reports it: name, declared type, not-null, primary key.
const std::vector<std::string> kExpectedColumns = {"key TEXT 1 1", "kind TEXT 1 0", "value  1 0"};
// Long enough to outwait another running copy's write, short enough not to hang the game.
constexpr int kBusyTimeoutMs = 5000;

using OpenFailure = SqliteSettingsStore::OpenFailure;

// Transient conditions leave the file alone; anything else means the file cannot be used as it is.
OpenFailure Classify(int code) {
  switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_FULL:
    case SQLITE_INTERRUPT:
      return OpenFailure::Unavailable;
    default:
      return OpenFailure::Damaged;
  }
}

struct QueryResult {
  int code = SQLITE_OK;
  std::vector<std::string> rows;  // the first column of each row
};

// Runs one setup statement to its end.
QueryResult Query(sqlite3* db, const char* sql) {
  sqlite3_stmt* raw = nullptr;
  QueryResult result;
  result.code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  if (result.code != SQLITE_OK) return result;
  while ((result.code = sqlite3_step(raw)) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
    result.rows.emplace_back(text ? text : "");
  }
  if (result.code == SQLITE_DONE) result.code = SQLITE_OK;
  sqlite3_finalize(raw);
  return result;
}

SqliteSettingsStore::OpenResult Failed(OpenFailure failure, std::string reason) {
  return {nullptr, failure, std::move(reason)};
}

}  // namespace

// One use of a cached statement: it is reset and its bindings cleared on scope exit,
// so a statement never holds a read transaction open between calls.
class SqliteSettingsStore::Execution {
 public:
  explicit Execution(sqlite3_stmt* statement) : statement_(statement) {}
  ~Execution() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  Execution(const Execution&) = delete;
  Execution& operator=(const Execution&) = delete;

  // Bound without a copy: texts must outlive this execution.
  void Bind(int index, const std::string& text) {
    sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
  }
  void Bind(int index, const char* literal) { sqlite3_bind_text(statement_, index, literal, -1, SQLITE_STATIC); }
  void Bind(int index, int value) { sqlite3_bind_int(statement_, index, value); }
  void Bind(int index, double value) { sqlite3_bind_double(statement_, index, value); }
  int Step() { return sqlite3_step(statement_); }
  sqlite3_stmt* statement() const { return statement_; }

 private:
  sqlite3_stmt* statement_;
};

void SqliteSettingsStore::Closer::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void SqliteSettingsStore::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

SqliteSettingsStore::SqliteSettingsStore(Connection db) : db_(std::move(db)) {}
SqliteSettingsStore::~SqliteSettingsStore() = default;

SqliteSettingsStore::OpenResult SqliteSettingsStore::Open(const std::filesystem::path& file) {
  sqlite3* raw = nullptr;
  const int opened = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  Connection db(raw);
  if (opened != SQLITE_OK) return Failed(Classify(opened), raw ? sqlite3_errmsg(raw) : sqlite3_errstr(opened));
  sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
  if (sqlite3_db_readonly(db.get(), "main") == 1) return Failed(OpenFailure::Unavailable, "the file is read-only");

  const QueryResult check = Query(db.get(), "PRAGMA quick_check");
  if (check.code != SQLITE_OK) return Failed(Classify(check.code), sqlite3_errmsg(db.get()));
  if (check.rows != std::vector<std::string>{"ok"}) {
    return Failed(OpenFailure::Damaged, "failed its check: " + (check.rows.empty() ? "no answer" : check.rows[0]));
  }

  // WAL: a commit is in the log file the moment the call returns, so killing the
  // process loses nothing, and readers never wait for a writer. NORMAL sync keeps
  // the file sound across power loss without an fsync per write; without WAL only
  // FULL gives the same promise.
  const QueryResult journal = Query(db.get(), "PRAGMA journal_mode=WAL");
  if (journal.code != SQLITE_OK) return Failed(Classify(journal.code), sqlite3_errmsg(db.get()));
  const bool wal = journal.rows == std::vector<std::string>{"wal"};
  const QueryResult sync = Query(db.get(), wal ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL");
  if (sync.code != SQLITE_OK) return Failed(Classify(sync.code), sqlite3_errmsg(db.get()));

  const QueryResult created = Query(db.get(), kCreateTable);
  if (created.code != SQLITE_OK) return Failed(Classify(created.code), sqlite3_errmsg(db.get()));
  const QueryResult columns = Query(db.get(),
                                    "SELECT name || ' ' || upper(type) || ' ' || \"notnull\" || ' ' || pk "
                                    "FROM pragma_table_info('prefs') ORDER BY cid");
  if (columns.code != SQLITE_OK) return Failed(Classify(columns.code), sqlite3_errmsg(db.get()));
  if (columns.rows != kExpectedColumns) return Failed(OpenFailure::Damaged, "its prefs table has another layout");

  std::unique_ptr<SqliteSettingsStore> store(new SqliteSettingsStore(std::move(db)));
  if (auto failure = store->PrepareStatements()) return Failed(OpenFailure::Damaged, *failure);
  OpenResult result;
  result.store = std::move(store);
  return result;
}

std::optional<std::string> SqliteSettingsStore::PrepareStatements() {
  const struct {
    Statement* target;
    const char* sql;
  } statements[] = {
      {&has_, "SELECT 1 FROM prefs WHERE key = ?1"},
      {&select_, "SELECT kind, value FROM prefs WHERE key = ?1"},
      {&upsert_,
       "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
       "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value"},
      {&delete_, "DELETE FROM prefs WHERE key = ?1"},
      {&deleteAll_, "DELETE FROM prefs"},
  };
  for (const auto& entry : statements) {
    sqlite3_stmt* raw = nullptr;
    const int code = sqlite3_prepare_v3(db_.get(), entry.sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    entry.target->reset(raw);
    if (code != SQLITE_OK) return std::string(sqlite3_errmsg(db_.get()));
  }
  return std::nullopt;
}

void SqliteSettingsStore::ReportFailure(const char* action, const std::string& key) {
  log::Error("settings: could not {} \"{}\": {}", action, key, sqlite3_errmsg(db_.get()));
}

int SqliteSettingsStore::SelectValue(Execution& run, const std::string& key, const char* kind) {
  run.Bind(1, key);
  const int code = run.Step();
  if (code != SQLITE_ROW) {
    if (code != SQLITE_DONE) ReportFailure("read", key);
    return 0;
  }
  const auto* storedKind = reinterpret_cast<const char*>(sqlite3_column_text(run.statement(), 0));
  if (!storedKind || std::strcmp(storedKind, kind) != 0) return 0;
  return sqlite3_column_type(run.statement(), 1);
}

void SqliteSettingsStore::Write(Execution& run, const char* action, const std::string& key) {
  if (run.Step() != SQLITE_DONE) ReportFailure(action, key);
}

bool SqliteSettingsStore::HasKey(const std::string& key) {
  Execution run(has_.get());
  run.Bind(1, key);
  const int code = run.Step();
  if (code != SQLITE_ROW && code != SQLITE_DONE) ReportFailure("read", key);
  return code == SQLITE_ROW;
}

int SqliteSettingsStore::GetInt(const std::string& key, int fallback) {
  Execution run(select_.get());
  if (SelectValue(run, key, "int") != SQLITE_INTEGER) return fallback;
  const sqlite3_int64 value = sqlite3_column_int64(run.statement(), 1);
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return fallback;
  return static_cast<int>(value);
}

float SqliteSettingsStore::GetFloat(const std::string& key, float fallback) {
  Execution run(select_.get());
  const int storage = SelectValue(run, key, "float");
  // A whole number typed in by hand is stored as an integer; it is still that float.
  if (storage != SQLITE_FLOAT && storage != SQLITE_INTEGER) return fallback;
  return static_cast<float>(sqlite3_column_double(run.statement(), 1));
}

std::string SqliteSettingsStore::GetString(const std::string& key, const std::string& fallback) {
  Execution run(select_.get());
  if (SelectValue(run, key, "string") != SQLITE_TEXT) return fallback;
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(run.statement(), 1));
  return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(run.statement(), 1)));
}

void SqliteSettingsStore::SetInt(const std::string& key, int value) {
  Execution run(upsert_.get());
  run.Bind(1, key);
  run.Bind(2, "int");
  run.Bind(3, value);
  Write(run, "write", key);
}

void SqliteSettingsStore::SetFloat(const std::string& key, float value) {
  // SQLite turns NaN into NULL; keep the old value rather than fail half-way.
  if (std::isnan(value)) {
    log::Error("settings: refused to store NaN under \"{}\"", key);
    return;
  }
  Execution run(upsert_.get());
  run.Bind(1, key);
  run.Bind(2, "float");
  // Every float is exactly a double, so the value reads back bit for bit.
  run.Bind(3, static_cast<double>(value));
  Write(run, "write", key);
}

void SqliteSettingsStore::SetString(const std::string& key, const std::string& value) {
  Execution run(upsert_.get());
  run.Bind(1, key);
  run.Bind(2, "string");
  run.Bind(3, value);
  Write(run, "write", key);
}

void SqliteSettingsStore::DeleteKey(const std::string& key) {
  Execution run(delete_.get());
  run.Bind(1, key);
  Write(run, "delete", key);
}

void SqliteSettingsStore::DeleteAll() {
  Execution run(deleteAll_.get());
  Write(run, "delete", "every key");
}

}  // namespace bf
