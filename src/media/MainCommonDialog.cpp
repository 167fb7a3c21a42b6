#include "media/MainCommonDialog.h"

#include <commdlg.h>

#include <vector>

#include "media/RecorderTexts.h"

namespace media {

std::optional<std::wstring> ShowRecordingSaveDialog(HWND owner, const std::wstring& folder, const std::wstring& name) {
  std::vector<wchar_t> buffer(32768, L'\0');
  name.copy(buffer.data(), std::min(name.size(), buffer.size() - 1));
  const std::wstring filter(kWavFilter, std::size(kWavFilter));
  OPENFILENAMEW record{};
  record.lStructSize = sizeof(record);
  record.hwndOwner = owner;
  record.lpstrFilter = filter.c_str();
  record.lpstrFile = buffer.data();
  record.nMaxFile = static_cast<DWORD>(buffer.size());
  record.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
  record.Flags = kWavSaveFlags;
  if (!GetSaveFileNameW(&record)) return std::nullopt;
  return std::wstring(buffer.data());
}

void LaunchProgram(const std::wstring& program, const std::wstring& arguments) {
  std::wstring line = L"\"" + program + L"\" " + arguments;
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
    return;
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
}

}  // namespace media
