#pragma once
// The log the helper probes write: set up per test, read back after the helpers have run.
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

class HelperProbeLog {
 public:
  HelperProbeLog() {
    wchar_t folder[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    path_ = std::wstring(folder) + L"tovimo-helper-probe-" + std::to_wstring(GetCurrentProcessId()) + L".log";
    DeleteFileW(path_.c_str());
    SetEnvironmentVariableW(L"TOVIMO_HELPER_PROBE_LOG", path_.c_str());
  }
  ~HelperProbeLog() { DeleteFileW(path_.c_str()); }

  // The log once it holds `lines` lines (the helpers run as processes of their own).
  std::string WaitForLines(int lines) const {
    std::string text;
    for (int attempt = 0; attempt < 500; ++attempt) {
      std::ifstream file{std::filesystem::path(path_)};
      std::stringstream content;
      content << file.rdbuf();
      text = content.str();
      int count = 0;
      for (char c : text) count += c == '\n';
      if (count >= lines) break;
      Sleep(20);
    }
    return text;
  }

 private:
  std::wstring path_;
};
