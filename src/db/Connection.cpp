#include "db/Connection.h"

#include <sqlite3.h>

#include <algorithm>

#include "db/Dialect.h"
#include "db/LogFold.h"
#include "db/MapBudget.h"
#include "db/Statement.h"
#include "db/Utf8.h"
#include "log/Log.h"

namespace db {

namespace {

constexpr int kReadOnlyBusyMilliseconds = 10000;
// Another program opening or closing the file switches its journal for a moment: the start-up waits that out.
constexpr int kOpenBusyMilliseconds = 2000;

std::int64_t QueryNumber(sqlite3* database, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  std::int64_t number = 0;
  if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW)
    number = sqlite3_column_int64(statement, 0);
  sqlite3_finalize(statement);
  return number;
}

// A failure the person is told of goes to the log too, with SQLite's own words.
void LogError(std::string_view what, const DatabaseError& error) {
  tovimo::log::Failure("database", std::string(what) + ": " + error.message + " (SQLite code " +
                                       std::to_string(error.code) + ")");
}

// What may have passed by the next use: another program's lock, or the file put back or let in. A file that is
// no database, or damaged, stays so until it is replaced, which is done while the program is closed.
bool MayPass(FailureCause cause) {
  return cause == FailureCause::Locked || cause == FailureCause::Missing || cause == FailureCause::NoAccess;
}

}  // namespace

Connection::~Connection() { Close(); }

void Connection::Close() {
  // The file goes back to its rollback journal, as it was stored: a copy of it alone, or the file in a
  // read-only folder, opens again. While another connection still reads, the switch waits for a later close.
  if (database_ && !readOnly_) sqlite3_exec(database_, "pragma journal_mode = delete", nullptr, nullptr, nullptr);
  sqlite3_close(database_);
  if (!logRead_.empty()) EndLogRead(logRead_);
  logRead_.clear();
  database_ = nullptr;
  opened_ = false;
  reopenable_.clear();
  readOnly_ = false;
  longestWait_ = {};
  ReleaseMapping(mapped_);
  mapped_ = 0;
}

bool Connection::Open(const std::wstring& file, const std::wstring& /*password*/) {
  if (opened_) return IsOpen();
  opened_ = true;
  reopenable_ = Utf8FromWide(file);
  return OpenWritable();
}

bool Connection::Usable() {
  if (database_) return true;
  if (reopenable_.empty() || !MayPass(error_.cause) ||
      std::chrono::steady_clock::now() - lastTry_ < kOpenRetrySpacing || !OpenWritable())
    return false;
  if (onOpenedAgain) onOpenedAgain();
  return true;
}

bool Connection::OpenWritable() {
  const bool opened = OpenFile(reopenable_, SQLITE_OPEN_READWRITE, kOpenBusyMilliseconds);
  lastTry_ = std::chrono::steady_clock::now();
  if (!opened) return false;
  // With a write-ahead log the searches' read-only connections on workers never hold this connection's writes
  // for longer than they take to start a read. A file that cannot take the log (a read-only folder or file)
  // keeps its rollback journal: reads work as before, and a write fails and is reported by its caller.
  sqlite3_exec(database_, "pragma journal_mode = wal", nullptr, nullptr, nullptr);
  // Bounds the log's file when no search holds the log (LogFold.h): the checkpoint that follows a commit past the
  // limit waits for no read, and the first commit after the log starts over cuts the file back to the limit.
  const std::int64_t pageSize = std::max<std::int64_t>(QueryNumber(database_, "pragma page_size"), 512);
  const std::string bound = "pragma journal_size_limit = " + std::to_string(kLogLimitBytes) +
                            "; pragma wal_autocheckpoint = " + std::to_string(kLogLimitBytes / pageSize);
  sqlite3_exec(database_, bound.c_str(), nullptr, nullptr, nullptr);
  sqlite3_busy_handler(database_, &Connection::WaitForLock, this);
  return true;
}

// SQLite's own timeout adds up the sleeps it asks for, and a sleep may take far longer than asked (a whole tick
// of the system timer on Windows): the clock bounds the wait instead.
int Connection::WaitForLock(void* connection, int attempt) {
  auto* self = static_cast<Connection*>(connection);
  if (attempt == 0) self->waitStart_ = std::chrono::steady_clock::now();
  auto waited = [self] {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - self->waitStart_);
  };
  if (waited() >= std::chrono::milliseconds(kWriteWaitMilliseconds)) return 0;
  sqlite3_sleep(1);
  self->longestWait_ = std::max(self->longestWait_, waited());
  return 1;
}

std::wstring Connection::File() const {
  const char* name = database_ ? sqlite3_db_filename(database_, "main") : nullptr;
  return name ? WideFromUtf8(name) : std::wstring();
}

bool Connection::OpenReadOnly(const std::wstring& file) {
  if (file.empty()) {
    opened_ = true;
    return false;
  }
  if (opened_) return IsOpen();
  opened_ = true;
  const std::string name = Utf8FromWide(file);
  BeginLogRead(name);
  if (!OpenFile(name, SQLITE_OPEN_READONLY, kReadOnlyBusyMilliseconds)) {
    EndLogRead(name);
    return false;
  }
  logRead_ = name;
  readOnly_ = true;
  // A search's connection reads whole tables once: a mapped file spares one read call per page, which costs
  // more than the page's rows under Wine. The mapped views of all connections share one bound, however the
  // searches nest; a file beyond what is left is read as before.
  mapped_ = ReserveMapping(QueryNumber(database_, "pragma page_count") * QueryNumber(database_, "pragma page_size"));
  const std::string mapping = "pragma mmap_size = " + std::to_string(mapped_);
  sqlite3_exec(database_, mapping.c_str(), nullptr, nullptr, nullptr);
  return true;
}

bool Connection::OpenFile(const std::string& name, int flags, int busyMilliseconds) {
  error_ = {};
  sqlite3* database = nullptr;
  int rc = sqlite3_open_v2(name.c_str(), &database, flags, nullptr);
  if (rc == SQLITE_OK) {
    if (busyMilliseconds > 0) sqlite3_busy_timeout(database, busyMilliseconds);
    // SQLite reads the file lazily: a file that is no database shows only at the first read.
    rc = sqlite3_exec(database, "select count(*) from sqlite_master", nullptr, nullptr, nullptr);
  }
  if (rc != SQLITE_OK) {
    const int code = database ? sqlite3_extended_errcode(database) : rc;
    error_ = {code, database ? sqlite3_errmsg(database) : sqlite3_errstr(rc),
              OpenFailureCause(code, WideFromUtf8(name))};
    LogError("opening " + name, error_);
    sqlite3_close(database);
    return false;
  }
  database_ = database;
  return true;
}

bool Connection::IsFileReadOnly() const {
  return database_ && !readOnly_ && sqlite3_db_readonly(database_, "main") == 1;
}

bool Connection::ReadyToRead() {
  if (Usable()) return true;
  if (opened_ && onReadFailed) onReadFailed();
  return false;
}

DatabaseError Connection::StatementError(FailureCause (*causeOf)(int code)) const {
  // SQLite's code is still "ok" when the statement was refused before it reached SQLite (a value too many).
  const int code = database_ ? sqlite3_extended_errcode(database_) : SQLITE_OK;
  if (code == SQLITE_OK) return {};
  return {code, sqlite3_errmsg(database_), causeOf(code)};
}

bool Connection::KeepError(const DatabaseError& error) {
  if (error.code == SQLITE_OK || (inChange_ && error_.code != SQLITE_OK)) return false;
  error_ = error;
  return true;
}

void Connection::ReadFailed(std::wstring_view sql) {
  const DatabaseError error = StatementError(&ReadFailureCause);
  if (error.code == SQLITE_OK) return;
  KeepError(error);
  LogError("reading \"" + Utf8FromWide(sql) + "\"", error);
  if (onReadFailed) onReadFailed();
}

void Connection::ReadFailedAside(const DatabaseError& error) {
  if (KeepError(error) && onReadFailed) onReadFailed();
}

bool Connection::Execute(const Sql& sql) {
  if (!Usable()) return false;
  if (!inChange_) error_ = {};
  Statement statement = Prepare(database_, TranslateDialect(sql.Text()), sql.Params());
  int rc = SQLITE_ERROR;
  if (statement) {
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
    }
  }
  if (rc == SQLITE_DONE) return true;
  if (KeepError(StatementError(&ChangeFailureCause))) LogError("a change", error_);
  return false;
}

bool Connection::ExecuteAsOne(const std::function<bool()>& change) {
  // Taking the write lock at the start keeps another writer from coming between the statements.
  if (!Execute(Sql(L"begin immediate"))) return false;
  // However the change leaves (false, a failed commit, a throw), the transaction ends here: one left open would
  // refuse every later change and keep the other connections' writes locked out. The rollback's own outcome
  // ("not an error", or "cannot rollback" after SQLite rolled back by itself) never replaces the change's error.
  struct Rollback {
    Connection& connection;
    bool committed = false;
    ~Rollback() {
      connection.inChange_ = false;
      if (!committed) sqlite3_exec(connection.database_, "rollback", nullptr, nullptr, nullptr);
    }
  } rollback{*this};
  inChange_ = true;
  rollback.committed = change() && Execute(Sql(L"commit"));
  return rollback.committed;
}

}  // namespace db
