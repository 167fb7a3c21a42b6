#pragma once
// The bench database for the benches that run under Wine: BUILD_ROOT/bench/Tovimo.dll (scripts/make-database
// --bench), found from TOVIMO_BINARY_DIR (BUILD_ROOT/windows) and named by its path on Wine's drive Z:, or the
// file given as the bench's first argument.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "db/Connection.h"

inline std::wstring WineBenchDatabase() {
  const char* binary = std::getenv("TOVIMO_BINARY_DIR");
  std::wstring path = L"Z:";
  for (const char* c = binary ? binary : "."; *c; ++c) path.push_back(*c == '/' ? L'\\' : static_cast<wchar_t>(*c));
  return path.substr(0, path.find_last_of(L'\\')) + L"\\bench\\Tovimo.dll";
}

// The bench database the bench was given as its first argument, or the default.
inline std::wstring WineBenchDatabaseFile(int argc, wchar_t** argv) {
  return argc > 1 ? argv[1] : WineBenchDatabase();
}

// Whether the bench database opened; when it did not, says what to run.
inline bool WineBenchDatabaseOpened(bool opened, const std::wstring& file) {
  if (!opened) std::fwprintf(stderr, L"cannot open %ls: run scripts/make-database --bench\n", file.c_str());
  return opened;
}

// Opens the bench database, or says what to run and returns false.
inline bool OpenWineBenchDatabase(db::Connection& connection, int argc, wchar_t** argv) {
  const std::wstring file = WineBenchDatabaseFile(argc, argv);
  return WineBenchDatabaseOpened(connection.Open(file, L""), file);
}
