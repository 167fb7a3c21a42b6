#pragma once
// The one connection to the text database. It is opened at most once: after a failed open it stays closed
// for the whole run, and every query on it fails quietly.
#include <string>

#include "db/Sql.h"

struct sqlite3;

namespace db {

class Connection {
 public:
  Connection() = default;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection();

  // Opens an existing database file read-write; never creates one. A second call changes nothing.
  // The password is accepted for the callers' sake: SQLite has none, so the file itself is not encrypted.
  bool Open(const std::wstring& file, const std::wstring& password);
  bool IsOpen() const { return database_ != nullptr; }

  // Runs an action statement (insert, update, "delete * From ..."); false when it fails.
  bool Execute(const Sql& sql);

  sqlite3* Handle() const { return database_; }

 private:
  sqlite3* database_ = nullptr;
  bool opened_ = false;
};

}  // namespace db
