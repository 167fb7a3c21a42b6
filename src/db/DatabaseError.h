#pragma once
// Why the text database could not be opened, read, or a change could not be stored: SQLite's own code and
// message, and the cause as the person is told it (FailureMessages.h).
#include <string>

namespace db {

enum class FailureCause {
  None,          // no failure, or one SQLite did not report (a row deleted since it was read)
  Missing,       // no file of that name
  NotADatabase,  // a file, but none of SQLite's
  Damaged,       // SQLite's file with a broken header or broken pages
  NoAccess,      // the file, or a folder on its way, may not be opened
  ReadOnly,      // the file, or its folder where the journal goes, takes no writes
  DiskFull,
  Locked,        // another program holds the file's lock longer than a write waits
  Other,         // SQLite's message says what
};

struct DatabaseError {
  int code = 0;          // SQLite's extended result code; 0 (SQLITE_OK) for none
  std::string message;   // SQLite's message (UTF-8)
  FailureCause cause = FailureCause::None;
};

// The cause of a failed open of file with SQLite's code.
FailureCause OpenFailureCause(int code, const std::wstring& file);
// The cause of a failed change with SQLite's code.
FailureCause ChangeFailureCause(int code);
// The cause of a failed read of the open file with SQLite's code.
FailureCause ReadFailureCause(int code);

}  // namespace db
