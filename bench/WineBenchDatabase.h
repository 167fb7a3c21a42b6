#pragma once
// The bench database for the benches that run under Wine: BUILD_ROOT/bench/Tovimo.dll (scripts/make-database
// --bench), found from TOVIMO_BINARY_DIR (BUILD_ROOT/windows) and named by its path on Wine's drive Z:.
#include <cstdlib>
#include <string>

inline std::wstring WineBenchDatabase() {
  const char* binary = std::getenv("TOVIMO_BINARY_DIR");
  std::wstring path = L"Z:";
  for (const char* c = binary ? binary : "."; *c; ++c) path.push_back(*c == '/' ? L'\\' : static_cast<wchar_t>(*c));
  return path.substr(0, path.find_last_of(L'\\')) + L"\\bench\\Tovimo.dll";
}
