/*
 * Asks where a recording is to be saved and starts helper programs; a cancelled dialog comes back
 * as an empty optional, a failed start as nothing at all.
 */
#include "media/MainCommonDialog.h"

#include "media/RecorderTexts.h"
#include "ui/FileDialog.h"

namespace media {

std::optional<std::wstring> ShowRecordingSaveDialog(HWND owner, const std::wstring& folder, const std::wstring& name) {
  auto chosen = tovimo::ui::ShowFileDialog(
      {.owner = owner, .filter = kWavFilter, .flags = kWavSaveFlags, .folder = folder, .name = name, .save = true});
  if (!chosen) return std::nullopt;
  return std::move(chosen->names);
}

void LaunchProgram(const std::wstring& program, const std::wstring& arguments) {
  // The quotes keep a program path with blanks in one piece. CreateProcessW may write to the
  // command line, so it gets a buffer of its own.
  std::wstring line = L"\"" + program + L"\" " + arguments;
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
    return;
  // Closing the handles does not end the program; it runs on by itself.
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
}

}  // namespace media
