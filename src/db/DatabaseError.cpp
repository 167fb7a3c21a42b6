#include "db/DatabaseError.h"

#include <sqlite3.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "db/Utf8.h"

namespace db {
namespace {

// std::filesystem converts a wide name through the C locale on Linux: the UTF-8 name keeps it exact.
std::filesystem::path PathOf(const std::wstring& file) {
#ifdef _WIN32
  return std::filesystem::path(file);
#else
  return std::filesystem::path(Utf8FromWide(file));
#endif
}

// SQLite could not open the file: it is missing only when the system says so. A folder on its way that may not be
// entered hides the file as well as its absence, and the person can mend that as he can a file closed to him.
FailureCause CannotOpenCause(const std::wstring& file) {
  std::error_code error;
  const auto status = std::filesystem::status(PathOf(file), error);
  return status.type() == std::filesystem::file_type::not_found ? FailureCause::Missing : FailureCause::NoAccess;
}

// Every SQLite database begins with these 16 bytes: a file that has them and still is no database is a damaged one.
bool HasSqliteHeader(const std::wstring& file) {
  constexpr char kHeader[] = "SQLite format 3";
  char start[sizeof kHeader] = {};
  std::ifstream in(PathOf(file), std::ios::binary);
  return in.read(start, sizeof start) && std::memcmp(start, kHeader, sizeof kHeader) == 0;
}

// What an open and a change read alike.
FailureCause CommonCause(int primary) {
  switch (primary) {
    case SQLITE_CORRUPT: return FailureCause::Damaged;
    case SQLITE_READONLY: return FailureCause::ReadOnly;
    case SQLITE_FULL: return FailureCause::DiskFull;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return FailureCause::Locked;
    case SQLITE_PERM:
    case SQLITE_AUTH: return FailureCause::NoAccess;
    case SQLITE_OK: return FailureCause::None;
    default: return FailureCause::Other;
  }
}

}  // namespace

FailureCause OpenFailureCause(int code, const std::wstring& file) {
  const int primary = code & 0xff;
  if (primary == SQLITE_CANTOPEN) return CannotOpenCause(file);
  if (primary == SQLITE_NOTADB) return HasSqliteHeader(file) ? FailureCause::Damaged : FailureCause::NotADatabase;
  return CommonCause(primary);
}

FailureCause ChangeFailureCause(int code) {
  switch (code & 0xff) {
    // The file was open: what cannot be opened now is the journal beside it, in a folder that takes no files.
    case SQLITE_CANTOPEN: return FailureCause::ReadOnly;
    case SQLITE_NOTADB: return FailureCause::Damaged;
    default: return CommonCause(code & 0xff);
  }
}

FailureCause ReadFailureCause(int code) {
  switch (code & 0xff) {
    // The file was open: what cannot be opened now is the log or the journal beside it.
    case SQLITE_CANTOPEN: return FailureCause::NoAccess;
    case SQLITE_NOTADB: return FailureCause::Damaged;
    default: return CommonCause(code & 0xff);
  }
}

}  // namespace db
