#pragma once
// A connection to the text database: the window thread's, or a search's read-only one on a worker. It is
// opened at most once until it is closed. After a failed open every query on it fails and Error() keeps why; the
// window's connection tries the file again at a later read or save when the cause may have passed (a lock, a
// file missing or out of reach), so that a start-up on a file held by another program does not leave the whole
// session without it.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "db/DatabaseError.h"
#include "db/Sql.h"

struct sqlite3;

namespace db {

// How long a write of the window's connection waits, by the clock, for a lock of the file that another connection
// holds: a search's connection takes the log's index lock for a moment when it starts a read beside a write.
// Short enough that no one sees the window stand still; a lock held longer (another program writing) refuses the
// write.
inline constexpr int kWriteWaitMilliseconds = 50;

// How long after a failed try of Open the next read or save tries the file again, at the earliest. A try on a file
// still locked waits up to 2 s for the lock: the reads that follow one another (the start-up's, a page's) wait
// once, not one after the other.
inline constexpr std::chrono::milliseconds kOpenRetrySpacing{2000};

class Connection {
 public:
  Connection() = default;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection();

  // Opens an existing database file read-write; never creates one. A second call changes nothing; a failed open
  // is tried again by the reads and saves that follow (Usable), at most every kOpenRetrySpacing. While open,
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
  // Closes the file, if open; the next Open opens one again, and nothing tries the file meanwhile.
  void Close();

  // True while open. Every read asks this first, once: after a failed Open it tries the file again as a save does
  // (Usable), and when the file is still closed it tells onReadFailed and gives false.
  bool ReadyToRead();
  // A read of this connection failed (a query SQLite refused, a row it could not read): keeps SQLite's error and
  // its cause in Error(), logs it with the statement's text and tells onReadFailed. Nothing when SQLite reported
  // no error (a query refused before it reached SQLite).
  void ReadFailed(std::wstring_view sql);
  // A read on another connection to this file (a search's on a worker) failed, and was logged there: kept and told
  // as this connection's.
  void ReadFailedAside(const DatabaseError& error);
  // Told, on the reading thread, of each read that failed, Error() holding why: the reads made while the file
  // could not be opened, and those that failed on the open file. Changes are not told here: their callers tell
  // the person, with Error().
  std::function<void()> onReadFailed;
  // Told when a read or a save opened the file after Open had failed.
  std::function<void()> onOpenedAgain;

  // Runs an action statement (insert, update, "delete * From ..."); false when it fails.
  bool Execute(const Sql& sql);
  // Runs a change made of several statements as one transaction: every write of `change` is kept when it
  // returns true and the commit succeeds, none when it returns false, any step fails or it throws (the throw goes
  // on to the caller once the transaction has ended). Not nested.
  bool ExecuteAsOne(const std::function<bool()>& change);

  // Why the last try of Open failed, the first error of the last change (Execute, ExecuteAsOne) that failed, or
  // the error of the last read that failed; none (code 0) after an open or a change that succeeded (a read that
  // succeeds leaves it). While the file could not be opened it stays the open's.
  const DatabaseError& Error() const { return error_; }

  sqlite3* Handle() const { return database_; }
  // The longest time one statement of this connection has waited for a lock since the open (the benches report it).
  std::chrono::microseconds LongestLockWait() const { return longestWait_; }

 private:
  // True while open. After a failed Open it tries the file again when the cause may have passed (a lock, a file
  // missing or out of reach) and kOpenRetrySpacing has passed since the last try; onOpenedAgain is told when it
  // opens.
  bool Usable();
  // Open's work, for its first try and the later ones.
  bool OpenWritable();
  bool OpenFile(const std::string& name, int flags, int busyMilliseconds);
  // SQLite's error of the statement that just failed, with its cause by causeOf; none when SQLite reported none.
  DatabaseError StatementError(FailureCause (*causeOf)(int code)) const;
  // Keeps an error, unless the change under way has one already; false when it keeps nothing.
  bool KeepError(const DatabaseError& error);
  // SQLite's busy handler of the window's connection; attempt is 0 at the start of each wait.
  static int WaitForLock(void* connection, int attempt);

  sqlite3* database_ = nullptr;
  bool opened_ = false;
  std::string reopenable_;  // Open's file, tried again by Usable while closed; empty for a read-only one, and after Close
  std::chrono::steady_clock::time_point lastTry_;
  bool readOnly_ = false;
  bool inChange_ = false;  // inside ExecuteAsOne: its first error stands
  DatabaseError error_;
  std::string logRead_;  // the file a read-only connection counts its read in on (LogFold.h)
  std::int64_t mapped_ = 0;  // reserved of the mapping bound
  std::chrono::steady_clock::time_point waitStart_;
  std::chrono::microseconds longestWait_{0};
};

}  // namespace db
