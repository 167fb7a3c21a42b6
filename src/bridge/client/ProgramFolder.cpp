/*
 * Cuts the file name off the running executable's path, growing the buffer until the path fits.
 */
#include "bridge/client/ProgramFolder.h"

#include <windows.h>

namespace bridge {

std::wstring ProgramFolder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    // A length equal to the buffer size means a cut path: 260 of 260 retries with 520.
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  return path.substr(0, path.find_last_of(L"\\/"));
}

}  // namespace bridge
