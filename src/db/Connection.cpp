#include "db/Connection.h"

#include <sqlite3.h>

#include "db/Dialect.h"
#include "db/Statement.h"
#include "db/Utf8.h"

namespace db {
namespace {

constexpr int kReadOnlyBusyMilliseconds = 10000;

}  // namespace

Connection::~Connection() { sqlite3_close(database_); }

void Connection::Close() {
  sqlite3_close(database_);
  database_ = nullptr;
  opened_ = false;
}

bool Connection::Open(const std::wstring& file, const std::wstring& /*password*/) {
  return OpenFile(Utf8FromWide(file), SQLITE_OPEN_READWRITE, 0);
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
  return OpenFile(Utf8FromWide(file), SQLITE_OPEN_READONLY, kReadOnlyBusyMilliseconds);
}

bool Connection::OpenFile(const std::string& name, int flags, int busyMilliseconds) {
  if (opened_) return IsOpen();
  opened_ = true;
  sqlite3* database = nullptr;
  if (sqlite3_open_v2(name.c_str(), &database, flags, nullptr) != SQLITE_OK) {
    sqlite3_close(database);
    return false;
  }
  if (busyMilliseconds > 0) sqlite3_busy_timeout(database, busyMilliseconds);
  // A search's connection reads whole tables once: a mapped file spares one read call per page, which costs
  // more than the page's rows under Wine. A file that cannot be mapped is read as before.
  if (flags & SQLITE_OPEN_READONLY)
    sqlite3_exec(database, "pragma mmap_size = 1073741824", nullptr, nullptr, nullptr);
  // SQLite reads the file lazily: a file that is no database shows only at the first read.
  if (sqlite3_exec(database, "select count(*) from sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK) {
    sqlite3_close(database);
    return false;
  }
  database_ = database;
  return true;
}

bool Connection::Execute(const Sql& sql) {
  Statement statement = Prepare(database_, TranslateDialect(sql.Text()), sql.Params());
  if (!statement) return false;
  int rc;
  while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
  }
  return rc == SQLITE_DONE;
}

}  // namespace db
