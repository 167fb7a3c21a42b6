/*
 * Opens the fixture database through SQLite and answers the data tests' queries as plain C++
 * values. A Database owns one connection, to the file itself or to an in-memory copy. Its query
 * methods compile a statement with Prepare, step through it, copy the values out and finalize it;
 * one left unfinalized would keep sqlite3_close from closing the connection. A file that cannot be
 * opened or SQL that does not compile throws std::runtime_error.
 */
#include "FixtureDatabase.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "support/FixtureDatabase.h"

namespace data_test {

// The parent is taken from the path's text alone, so "/build/native" gives "/build".
std::string BuildRoot() {
  const char* binary = std::getenv("TOVIMO_BINARY_DIR");
  if (!binary) throw std::runtime_error("TOVIMO_BINARY_DIR is not set");
  return std::filesystem::path(binary).parent_path().string();
}

std::string FixturePath() {
  return support::FixtureDatabasePath().string();
}

Database::Database(const std::string& path, Mode mode) {
  if (!std::filesystem::exists(path)) {
    throw std::runtime_error(path + " is missing: run scripts/make-database --fixture");
  }
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    throw std::runtime_error("cannot open " + path);
  }
  // Other test programs open the same file beside this one, and the program's connection switches its journal
  // on opening and closing it: that moment's lock is waited out.
  sqlite3_busy_timeout(db_, 10000);
  if (mode == Mode::ReadOnly) return;
  sqlite3* copy = nullptr;
  sqlite3_open(":memory:", &copy);
  sqlite3_backup* backup = sqlite3_backup_init(copy, "main", db_, "main");
  // A step of -1 copies all pages at once, and only SQLITE_DONE means the copy is complete. The
  // result is kept so that the backup is finished before the constructor throws.
  const bool copied = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
  sqlite3_backup_finish(backup);
  sqlite3_close(db_);
  // From here on the methods work on memory, so edits never reach the file that other tests read.
  db_ = copy;
  if (!copied) throw std::runtime_error("cannot copy " + path);
}

Database::~Database() {
  sqlite3_close(db_);
}

// The caller must finalize the statement it gets.
sqlite3_stmt* Database::Prepare(const std::string& sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
    throw std::runtime_error(sql + ": " + sqlite3_errmsg(db_));
  }
  return statement;
}

void Database::Execute(const std::string& sql) {
  char* error = nullptr;
  if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    // SQLite allocated the error text, so it is copied before sqlite3_free releases it.
    std::string message = sql + ": " + (error ? error : "");
    sqlite3_free(error);
    throw std::runtime_error(message);
  }
}

std::int64_t Database::Integer(const std::string& sql) {
  const auto values = Integers(sql);
  if (values.empty()) throw std::runtime_error(sql + ": no row");
  return values.front();
}

std::optional<std::string> Database::Text(const std::string& sql) {
  sqlite3_stmt* statement = Prepare(sql);
  std::optional<std::string> value;
  if (sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_type(statement, 0) != SQLITE_NULL) {
    // The column's pointer dies with the statement, so the text is copied before finalizing.
    value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
  }
  sqlite3_finalize(statement);
  return value;
}

// Reads the first column only; a NULL there comes back as 0.
std::vector<std::int64_t> Database::Integers(const std::string& sql) {
  sqlite3_stmt* statement = Prepare(sql);
  std::vector<std::int64_t> values;
  while (sqlite3_step(statement) == SQLITE_ROW) values.push_back(sqlite3_column_int64(statement, 0));
  sqlite3_finalize(statement);
  return values;
}

std::vector<std::string> Database::Texts(const std::string& sql) {
  sqlite3_stmt* statement = Prepare(sql);
  std::vector<std::string> values;
  while (sqlite3_step(statement) == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(statement, 0);
    // NULL becomes an empty string here, whereas Text tells the two apart.
    values.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
  }
  sqlite3_finalize(statement);
  return values;
}

std::vector<std::string> Database::Columns(const std::string& table) {
  sqlite3_stmt* statement = Prepare("SELECT name FROM pragma_table_info(?1)");
  sqlite3_bind_text(statement, 1, table.c_str(), -1, SQLITE_TRANSIENT);
  std::vector<std::string> names;
  while (sqlite3_step(statement) == SQLITE_ROW) {
    names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
  }
  sqlite3_finalize(statement);
  return names;
}

}  // namespace data_test
