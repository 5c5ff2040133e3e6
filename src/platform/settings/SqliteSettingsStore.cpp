#include "platform/settings/SqliteSettingsStore.h"

#include <sqlite3.h>

#include <cmath>
#include <set>
#include <system_error>
#include <vector>

#include "platform/core/Log.h"
#include "platform/settings/FolderLock.h"
#include "platform/settings/TimestampedSibling.h"

namespace bf {

namespace {

// Other tools read this file; the layout must stay exactly this.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, "
    "kind TEXT NOT NULL CHECK (kind IN ('int','float','string')), value NOT NULL)";
// The layout as pragma_table_info reports it: name, declared type, not-null, primary key.
const std::vector<std::string> kExpectedColumns = {"key TEXT 1 1", "kind TEXT 1 0", "value  1 0"};
// Start-up may wait for another program's brief lock; a player does not notice.
constexpr int kOpenWaitMs = 2000;
// A write runs on the main thread: a held lock must not freeze the game.
constexpr int kWriteWaitMs = 50;
// After a busy failure, writes in this window try without waiting at all.
constexpr std::chrono::milliseconds kBusyQuiet{1000};
// Closing waits a little longer: it is the last chance for the pending changes.
constexpr int kCloseWaitMs = 1000;

using OpenFailure = SqliteSettingsStore::OpenFailure;

// Only a file SQLite itself calls damaged is; a full disk, a missing handle or
// a lock says nothing about the file, which must then stay as it is.
OpenFailure Classify(int code) {
  switch (code & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
      return OpenFailure::Damaged;
    default:
      return OpenFailure::Unavailable;
  }
}

// A failure that lies in the value itself, so waiting would not help.
bool RejectsTheValue(int code) {
  switch (code & 0xff) {
    case SQLITE_TOOBIG:
    case SQLITE_CONSTRAINT:
    case SQLITE_MISMATCH:
    case SQLITE_RANGE:
      return true;
    default:
      return false;
  }
}

bool IsBusy(int code) { return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED; }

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

const char* KindOf(const StoredValue& value) {
  switch (value.index()) {
    case 0:
      return "int";
    case 1:
      return "float";
    default:
      return "string";
  }
}

}  // namespace

struct SqliteSettingsStore::CommitFailure {
  int code;
  std::string message;
  std::string rejectedKey;  // set when this key's value can never be written
};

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
  void Bind(int index, const StoredValue& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value)) {
      sqlite3_bind_int64(statement_, index, *whole);
    } else if (const auto* real = std::get_if<double>(&value)) {
      sqlite3_bind_double(statement_, index, *real);
    } else if (const auto* text = std::get_if<std::string>(&value)) {
      Bind(index, *text);
    } else {
      const std::string& bytes = std::get<StoredBlob>(value).bytes;
      sqlite3_bind_blob64(statement_, index, bytes.data(), bytes.size(), SQLITE_STATIC);
    }
  }
  int Step() { return sqlite3_step(statement_); }
  sqlite3_stmt* statement() const { return statement_; }

 private:
  sqlite3_stmt* statement_;
};

void SqliteSettingsStore::Closer::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void SqliteSettingsStore::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

SqliteSettingsStore::SqliteSettingsStore(Connection db, std::filesystem::path file)
    : file_(std::move(file)), db_(std::move(db)) {}

SqliteSettingsStore::~SqliteSettingsStore() {
  if (pending_.empty()) return;
  CommitPending(kCloseWaitMs);
  if (!pending_.empty()) {
    log::Error("settings: {} changes could not be written to {} before closing", pending_.size(), file_.string());
  }
}

void SqliteSettingsStore::HoldFolderLock(std::unique_ptr<FolderLock> lock) { folderLock_ = std::move(lock); }

SqliteSettingsStore::OpenResult SqliteSettingsStore::Open(const std::filesystem::path& file) {
  sqlite3* raw = nullptr;
  const int opened = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  Connection db(raw);
  if (opened != SQLITE_OK) return Failed(Classify(opened), raw ? sqlite3_errmsg(raw) : sqlite3_errstr(opened));
  sqlite3_extended_result_codes(db.get(), 1);
  sqlite3_busy_timeout(db.get(), kOpenWaitMs);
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
  // Perhaps another version of the game made it: not ours to move or change.
  if (columns.rows != kExpectedColumns) return Failed(OpenFailure::Unavailable, "its prefs table has another layout");

  std::unique_ptr<SqliteSettingsStore> store(new SqliteSettingsStore(std::move(db), file));
  if (const int code = store->PrepareStatements(); code != SQLITE_OK) {
    return Failed(Classify(code), sqlite3_errmsg(store->db_.get()));
  }
  sqlite3_busy_timeout(store->db_.get(), kWriteWaitMs);
  OpenResult result;
  result.store = std::move(store);
  return result;
}

int SqliteSettingsStore::PrepareStatements() {
  const struct {
    Statement* target;
    const char* sql;
  } statements[] = {
      {&select_, "SELECT kind, value FROM prefs WHERE key = ?1"},
      {&keys_, "SELECT key FROM prefs"},
      {&upsert_,
       "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
       "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value"},
      {&delete_, "DELETE FROM prefs WHERE key = ?1"},
      {&deleteAll_, "DELETE FROM prefs"},
      // IMMEDIATE takes the write lock at once, so waiting happens here and
      // never half-way through the changes.
      {&begin_, "BEGIN IMMEDIATE"},
      {&commit_, "COMMIT"},
      {&rollback_, "ROLLBACK"},
  };
  for (const auto& entry : statements) {
    sqlite3_stmt* raw = nullptr;
    const int code = sqlite3_prepare_v3(db_.get(), entry.sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    entry.target->reset(raw);
    if (code != SQLITE_OK) return code;
  }
  return SQLITE_OK;
}

std::optional<StoredValue> SqliteSettingsStore::Lookup(const std::string& key) {
  const PendingWrites::Lookup pending = pending_.Find(key);
  if (pending.decided) return pending.value ? std::optional<StoredValue>(*pending.value) : std::nullopt;

  Execution run(select_.get());
  run.Bind(1, key);
  const int code = run.Step();
  if (code != SQLITE_ROW) {
    if (code != SQLITE_DONE) log::Error("settings: could not read \"{}\": {}", key, sqlite3_errmsg(db_.get()));
    return std::nullopt;
  }
  sqlite3_stmt* row = run.statement();
  const auto* kind = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
  switch (sqlite3_column_type(row, 1)) {
    case SQLITE_INTEGER: {
      const sqlite3_int64 whole = sqlite3_column_int64(row, 1);
      // SQLite keeps a whole real (a float typed in by hand) as an integer; it is still that float.
      if (kind && std::string_view(kind) == "float") return static_cast<double>(whole);
      return std::int64_t{whole};
    }
    case SQLITE_FLOAT:
      return sqlite3_column_double(row, 1);
    case SQLITE_TEXT: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
      return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, 1)));
    }
    case SQLITE_BLOB: {
      const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, 1));
      return StoredBlob{std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(row, 1)))};
    }
    default:
      return std::nullopt;
  }
}

bool SqliteSettingsStore::HasKey(const std::string& key) { return Lookup(key).has_value(); }

int SqliteSettingsStore::GetInt(const std::string& key, int fallback) {
  const std::optional<StoredValue> value = Lookup(key);
  return value ? reader_.AsInt(key, *value, fallback) : fallback;
}

float SqliteSettingsStore::GetFloat(const std::string& key, float fallback) {
  const std::optional<StoredValue> value = Lookup(key);
  return value ? reader_.AsFloat(key, *value, fallback) : fallback;
}

std::string SqliteSettingsStore::GetString(const std::string& key, const std::string& fallback) {
  const std::optional<StoredValue> value = Lookup(key);
  return value ? reader_.AsString(key, *value, fallback) : fallback;
}

void SqliteSettingsStore::SetInt(const std::string& key, int value) { Change(key, std::int64_t{value}); }

void SqliteSettingsStore::SetFloat(const std::string& key, float value) {
  // SQLite turns NaN into NULL; keep the old value rather than fail half-way.
  if (std::isnan(value)) {
    log::Error("settings: refused to store NaN under \"{}\"", key);
    return;
  }
  // Every float is exactly a double, so the value reads back bit for bit.
  Change(key, static_cast<double>(value));
}

void SqliteSettingsStore::SetString(const std::string& key, const std::string& value) { Change(key, value); }

void SqliteSettingsStore::DeleteKey(const std::string& key) { Change(key, std::nullopt); }

void SqliteSettingsStore::DeleteAll() {
  pending_.DeleteAll();
  CommitPending(WriteWaitMs());
}

void SqliteSettingsStore::Change(const std::string& key, std::optional<StoredValue> value) {
  if (value) {
    pending_.Set(key, std::move(*value));
  } else {
    pending_.Delete(key);
  }
  CommitPending(WriteWaitMs());
}

int SqliteSettingsStore::WriteWaitMs() const {
  return std::chrono::steady_clock::now() < busyUntil_ ? 0 : kWriteWaitMs;
}

void SqliteSettingsStore::CommitPending(int waitMs) {
  while (!pending_.empty()) {
    const std::optional<CommitFailure> failure = TryCommit(waitMs);
    if (!failure) {
      if (heldBack_) log::Info("settings: the {} changes kept in memory are now in {}", pending_.size(), file_.string());
      heldBack_ = false;
      pending_.Clear();
      return;
    }
    if (!failure->rejectedKey.empty()) {
      log::Error("settings: could not write \"{}\" ({}); that change is dropped", failure->rejectedKey,
                 failure->message);
      pending_.Forget(failure->rejectedKey);
      continue;
    }
    if (IsBusy(failure->code)) busyUntil_ = std::chrono::steady_clock::now() + kBusyQuiet;
    if (!heldBack_) {
      log::Warn("settings: cannot write {} now ({}); changes are kept in memory and written once it can be",
                file_.string(), failure->message);
    }
    heldBack_ = true;
    return;
  }
}

std::optional<SqliteSettingsStore::CommitFailure> SqliteSettingsStore::TryCommit(int waitMs) {
  sqlite3_busy_timeout(db_.get(), waitMs);
  std::string rejectedKey;
  int code = Execution(begin_.get()).Step();
  if (code == SQLITE_DONE && pending_.clearsAll()) code = Execution(deleteAll_.get()).Step();
  for (const auto& [key, value] : pending_.changes()) {
    if (code != SQLITE_DONE) break;
    code = Apply(key, value);
    if (code != SQLITE_DONE && RejectsTheValue(code)) rejectedKey = key;
  }
  if (code == SQLITE_DONE) code = Execution(commit_.get()).Step();
  std::optional<CommitFailure> failure;
  if (code != SQLITE_DONE) {
    failure = CommitFailure{code, sqlite3_errmsg(db_.get()), rejectedKey};
    if (!sqlite3_get_autocommit(db_.get())) Execution(rollback_.get()).Step();
  }
  sqlite3_busy_timeout(db_.get(), kWriteWaitMs);
  return failure;
}

int SqliteSettingsStore::Apply(const std::string& key, const std::optional<StoredValue>& value) {
  if (!value) {
    Execution run(delete_.get());
    run.Bind(1, key);
    return run.Step();
  }
  Execution run(upsert_.get());
  run.Bind(1, key);
  run.Bind(2, KindOf(*value));
  run.Bind(3, *value);
  return run.Step();
}

int SqliteSettingsStore::KeyCount() {
  std::set<std::string> keys;
  if (!pending_.clearsAll()) {
    Execution run(keys_.get());
    int code;
    while ((code = run.Step()) == SQLITE_ROW) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(run.statement(), 0));
      keys.emplace(text ? text : "");
    }
    if (code != SQLITE_DONE) log::Error("settings: could not list the keys: {}", sqlite3_errmsg(db_.get()));
  }
  for (const auto& [key, value] : pending_.changes()) {
    if (value) {
      keys.insert(key);
    } else {
      keys.erase(key);
    }
  }
  return static_cast<int>(keys.size());
}

std::optional<std::string> SqliteSettingsStore::KeepCopy(const std::string& label) {
  // The copy should hold what the player has, so changes still waiting go in first.
  CommitPending(kWriteWaitMs);
  const std::filesystem::path target = TimestampedSibling(file_, label);
  sqlite3* raw = nullptr;
  int code = sqlite3_open_v2(target.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  Connection copy(raw);
  std::string reason;
  if (code == SQLITE_OK) {
    if (sqlite3_backup* backup = sqlite3_backup_init(copy.get(), "main", db_.get(), "main")) {
      code = sqlite3_backup_step(backup, -1);
      const int finished = sqlite3_backup_finish(backup);
      if (code == SQLITE_DONE) code = finished;
    } else {
      code = sqlite3_errcode(copy.get());
    }
  }
  if (code != SQLITE_OK) {
    log::Error("settings: could not copy {} to {}: {}", file_.string(), target.filename().string(),
               copy ? sqlite3_errmsg(copy.get()) : sqlite3_errstr(code));
    copy.reset();
    std::error_code ignored;
    std::filesystem::remove(target, ignored);
    return std::nullopt;
  }
  return target.filename().string();
}

}  // namespace bf
