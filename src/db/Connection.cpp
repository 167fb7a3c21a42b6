#include "db/Connection.h"

#include <sqlite3.h>

#include "db/Dialect.h"
#include "db/Statement.h"
#include "db/Utf8.h"

namespace db {

Connection::~Connection() { sqlite3_close(database_); }

bool Connection::Open(const std::wstring& file, const std::wstring& /*password*/) {
  if (opened_) return IsOpen();
  opened_ = true;
  sqlite3* database = nullptr;
  const std::string name = Utf8FromWide(file);
  if (sqlite3_open_v2(name.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    sqlite3_close(database);
    return false;
  }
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
