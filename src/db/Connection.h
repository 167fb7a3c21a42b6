#pragma once
// A connection to the text database: the window thread's, or a search's read-only one on a worker. It is
// opened at most once until it is closed: after a failed open it stays closed, and every query fails quietly.
#include <cstdint>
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

  // Opens an existing database file read-write; never creates one. A second call changes nothing. While open,
  // the file keeps a write-ahead log beside it (Tovimo.dll-wal, -shm), so that reads on other connections
  // never hold up a write; closing returns it to its rollback journal.
  // The password is accepted for the callers' sake: SQLite has none, so the file itself is not encrypted.
  bool Open(const std::wstring& file, const std::wstring& password);
  // The file of an open connection; empty while closed.
  std::wstring File() const;
  // Opens the file read-only, for a search on a worker thread while the window's thread keeps its own
  // connection. A write under way elsewhere is waited out, up to 10 s. Fails like Open. It maps the file
  // within the bound all such connections share (MapBudget.h).
  bool OpenReadOnly(const std::wstring& file);
  bool IsOpen() const { return database_ != nullptr; }
  // Closes the file, if open; the next Open opens one again.
  void Close();

  // Runs an action statement (insert, update, "delete * From ..."); false when it fails.
  bool Execute(const Sql& sql);

  sqlite3* Handle() const { return database_; }

 private:
  bool OpenFile(const std::string& name, int flags, int busyMilliseconds);

  sqlite3* database_ = nullptr;
  bool opened_ = false;
  bool readOnly_ = false;
  std::int64_t mapped_ = 0;  // reserved of the mapping bound
};

}  // namespace db
