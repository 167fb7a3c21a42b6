/*
 * Launches a program by its full path after checking that the file exists, and keeps no hold on
 * the process it starts.
 */
#include "bridge/client/HelperPrograms.h"

#include <windows.h>

namespace bridge {

bool StartHelper(std::wstring_view folder, std::wstring_view program, std::wstring_view arguments,
                 int showCommand) {
  const std::wstring path = std::wstring(folder) + L"\\" + std::wstring(program);
  const DWORD attributes = GetFileAttributesW(path.c_str());
  // A directory with the program's name counts as a missing program.
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) return false;

  // CreateProcessW may write into the command line, so it gets a buffer of its own.
  std::wstring commandLine(program);
  if (!arguments.empty()) commandLine += L" " + std::wstring(arguments);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = static_cast<WORD>(showCommand);
  const std::wstring workFolder(folder);
  PROCESS_INFORMATION process{};
  // A null work folder makes the helper inherit this process's current directory.
  if (!CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      workFolder.empty() ? nullptr : workFolder.c_str(), &startup, &process)) {
    return false;
  }
  // Closing both handles leaves the helper running; keeping them would leak two handles a start.
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

}  // namespace bridge
