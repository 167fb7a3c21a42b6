#pragma once
// The database of a native bench: the file named by the bench's own environment variable, or BUILD_ROOT/bench or
// BUILD_ROOT/fixture Tovimo.dll (scripts/make-database --bench / --fixture) found from TOVIMO_BINARY_DIR, opened
// once. A database that cannot be opened leaves the connection closed, which each bench reports.
#include <cstdlib>
#include <filesystem>

#include "db/Connection.h"

inline db::Connection& NativeBenchDatabase(const char* variable, const char* kind = "bench") {
  static db::Connection connection;
  if (connection.IsOpen()) return connection;
  std::filesystem::path file;
  if (const char* named = std::getenv(variable)) {
    file = named;
  } else {
    const char* binary = std::getenv("TOVIMO_BINARY_DIR");
    file = std::filesystem::path(binary ? binary : "build/native") / ".." / kind / "Tovimo.dll";
  }
  if (std::filesystem::exists(file)) connection.Open(file.wstring(), L"");
  return connection;
}
