// Start-up time of tovimo.exe from process start to its shown main window, with the full database beside it
// and with none; prints both and their ratio. Arguments: [tovimo.exe] [Tovimo.dll]; by default the build's
// program and the database scripts/run makes (or the test fixture where that is missing).
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "db/DbTexts.h"
#include "shell/ShellTexts.h"

namespace {

std::wstring FromUnix(const char* path) {
  std::wstring out = L"Z:";
  for (const char* c = path; *c; ++c) out.push_back(*c == '/' ? L'\\' : static_cast<wchar_t>(*c));
  return out;
}

bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

struct Found {
  DWORD processId;
  bool shown;
};

BOOL CALLBACK FindShownMainWindow(HWND hwnd, LPARAM param) {
  auto* found = reinterpret_cast<Found*>(param);
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  wchar_t caption[256] = {};
  GetWindowTextW(hwnd, caption, 256);
  if (pid == found->processId && IsWindowVisible(hwnd) && std::wstring(caption) == shell::kMainWindowCaption) {
    found->shown = true;
    return FALSE;
  }
  return TRUE;
}

// Seconds from CreateProcess to the visible main window; the process is ended by its handle afterwards.
double TimeOneStart(const std::wstring& exe) {
  std::wstring commandLine = L"\"" + exe + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process{};
  LARGE_INTEGER frequency, begin, now;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&begin);
  if (!CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process))
    return -1;
  double seconds = -1;
  for (int tries = 0; tries < 60000; ++tries) {
    Found found{process.dwProcessId, false};
    EnumWindows(FindShownMainWindow, reinterpret_cast<LPARAM>(&found));
    QueryPerformanceCounter(&now);
    if (found.shown) {
      seconds = static_cast<double>(now.QuadPart - begin.QuadPart) / frequency.QuadPart;
      break;
    }
    if (WaitForSingleObject(process.hProcess, 1) == WAIT_OBJECT_0) break;
  }
  TerminateProcess(process.hProcess, 0);
  WaitForSingleObject(process.hProcess, 10000);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return seconds;
}

// A fresh folder holding a copy of the program and, when given, the database.
std::wstring PrepareFolder(const wchar_t* name, const std::wstring& exe, const std::wstring& database) {
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  std::wstring folder = std::wstring(temp) + name;
  CreateDirectoryW(folder.c_str(), nullptr);
  std::wstring copy = folder + L"\\tovimo.exe";
  CopyFileW(exe.c_str(), copy.c_str(), FALSE);
  std::wstring target = folder + L"\\" + db::kTextDatabaseFileName;
  DeleteFileW(target.c_str());
  if (!database.empty()) CopyFileW(database.c_str(), target.c_str(), FALSE);
  return copy;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const char* binary = std::getenv("TOVIMO_BINARY_DIR");
  std::wstring build = binary ? FromUnix(binary) : L".";
  std::wstring exe = argc > 1 ? argv[1] : build + L"\\src\\shell\\tovimo.exe";
  std::wstring database = argc > 2 ? argv[2] : build + L"\\..\\app\\" + db::kTextDatabaseFileName;
  if (argc <= 2 && !Exists(database)) database = build + L"\\..\\fixture\\" + db::kTextDatabaseFileName;
  if (!Exists(exe) || !Exists(database)) {
    std::fwprintf(stderr, L"needs %ls and %ls\n", exe.c_str(), database.c_str());
    return 1;
  }
  std::wstring full = PrepareFolder(L"tovimo-bench-full", exe, database);
  std::wstring empty = PrepareFolder(L"tovimo-bench-empty", exe, L"");
  TimeOneStart(empty);  // the first start pays for loading the libraries
  std::vector<double> withDatabase, withoutDatabase;
  for (int run = 0; run < 5; ++run) {
    withDatabase.push_back(TimeOneStart(full));
    withoutDatabase.push_back(TimeOneStart(empty));
  }
  double a = Median(withDatabase), b = Median(withoutDatabase);
  if (a <= 0 || b <= 0) {
    std::fwprintf(stderr, L"the main window did not show\n");
    return 1;
  }
  std::wprintf(L"start-up to the shown main window: %.3f s with the database (%ls), %.3f s without; ratio %.2f\n", a,
               database.c_str(), b, a / b);
  return 0;
}
