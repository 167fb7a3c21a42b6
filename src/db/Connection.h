#pragma once
// A connection to the text database: the window thread's, or a search's read-only one on a worker. It is
// opened at most once until it is closed: after a failed open it stays closed, every query on it fails, and
// Error() keeps why.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "db/DatabaseError.h"
#include "db/Sql.h"

struct sqlite3;

namespace db {

// How long a write of the window's connection waits, by the clock, for a lock of the file that another connection
// holds: a search's connection takes the log's index lock for a moment when it starts a read beside a write.
// Short enough that no one sees the window stand still; a lock held longer (another program writing) refuses the
// write.
inline constexpr int kWriteWaitMilliseconds = 50;

class Connection {
 public:
  Connection() = default;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection();

  // Opens an existing database file read-write; never creates one. A second call changes nothing. While open,
  // the file keeps a write-ahead log beside it (Tovimo.dll-wal, -shm), so that reads on other connections
  // never hold up a write for longer than kWriteWaitMilliseconds; closing returns it to its rollback journal.
  // The password is accepted for the callers' sake: SQLite has none, so the file itself is not encrypted.
  bool Open(const std::wstring& file, const std::wstring& password);
  // The file of an open connection; empty while closed.
  std::wstring File() const;
  // Opens the file read-only, for a search on a worker thread while the window's thread keeps its own
  // connection. A write under way elsewhere is waited out, up to 10 s, and a log that other searches hold past its
  // bound up to kFoldWaitMilliseconds (LogFold.h). Fails like Open. It maps the file within the bound all such
  // connections share (MapBudget.h).
  bool OpenReadOnly(const std::wstring& file);
  bool IsOpen() const { return database_ != nullptr; }
  // Open found the file read-only (a read-only file, or no right to write it): it is read as usual, and every
  // change fails.
  bool IsFileReadOnly() const;
  // Closes the file, if open; the next Open opens one again.
  void Close();

  // True while open. Every read asks this first: after a failed Open it tells onReadWhileClosed and gives false.
  bool ReadyToRead() const;
  // Told, on the reading thread, of each read made after Open has failed, so that what needs the database says
  // so. Changes are not told here: their callers tell the person, with Error().
  std::function<void()> onReadWhileClosed;

  // Runs an action statement (insert, update, "delete * From ..."); false when it fails.
  bool Execute(const Sql& sql);
  // Runs a change made of several statements as one transaction: every write of `change` is kept when it
  // returns true and the commit succeeds, none when it returns false, any step fails or it throws (the throw goes
  // on to the caller once the transaction has ended). Not nested.
  bool ExecuteAsOne(const std::function<bool()>& change);

  // Why the last Open failed, or the first error of the last change (Execute, ExecuteAsOne) that failed; none
  // (code 0) after an open or a change that succeeded. While the file could not be opened it stays the open's.
  const DatabaseError& Error() const { return error_; }

  sqlite3* Handle() const { return database_; }
  // The longest time one statement of this connection has waited for a lock since the open (the benches report it).
  std::chrono::microseconds LongestLockWait() const { return longestWait_; }

 private:
  bool OpenFile(const std::string& name, int flags, int busyMilliseconds);
  // Keeps SQLite's error of a statement that failed, unless the change under way has one already.
  void KeepError();
  // SQLite's busy handler of the window's connection; attempt is 0 at the start of each wait.
  static int WaitForLock(void* connection, int attempt);

  sqlite3* database_ = nullptr;
  bool opened_ = false;
  bool readOnly_ = false;
  bool inChange_ = false;  // inside ExecuteAsOne: its first error stands
  DatabaseError error_;
  std::string logRead_;  // the file a read-only connection counts its read in on (LogFold.h)
  std::int64_t mapped_ = 0;  // reserved of the mapping bound
  std::chrono::steady_clock::time_point waitStart_;
  std::chrono::microseconds longestWait_{0};
};

}  // namespace db
