#include <windows.h>
#include <shlobj.h>

#include <algorithm>

#include "log/LogPlatform.h"
#include "log/LogTexts.h"

namespace tovimo::log {

LocalTime LocalTimeNow() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond, now.wMilliseconds};
}

std::filesystem::path DefaultLogFolder() {
  wchar_t folder[MAX_PATH];
  if (FAILED(SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder))) return {};
  return std::filesystem::path(folder) / kLogFolderName;
}

void ToDebugger(std::string_view line) noexcept {
  // On the stack: a line is short (LogLine.h), and a longer one is only cut here.
  wchar_t text[4096];
  const int bytes = static_cast<int>(std::min<std::size_t>(line.size(), std::size(text) - 1));
  const int length = MultiByteToWideChar(CP_UTF8, 0, line.data(), bytes, text, static_cast<int>(std::size(text)) - 1);
  text[length] = L'\0';
  OutputDebugStringW(text);
}

}  // namespace tovimo::log
