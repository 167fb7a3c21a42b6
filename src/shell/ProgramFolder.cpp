/*
 * Asks Windows for the executable's full path, doubling the buffer until it fits, then cuts off
 * the file name.
 */
#include "shell/ProgramFolder.h"

#include <windows.h>

namespace shell {

std::wstring ProgramFolder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    // A result equal to the buffer size means a cut-off path, so 260 characters grow to 520.
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  return path.substr(0, path.find_last_of(L"\\/"));
}

}  // namespace shell
