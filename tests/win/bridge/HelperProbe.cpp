// Stands in for the outside helpers the bridge starts (built as BC.exe and Bounce.exe next to the tests):
// appends "<command line>|<window state>" to the file named by TOVIMO_HELPER_PROBE_LOG.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  const wchar_t* log = _wgetenv(L"TOVIMO_HELPER_PROBE_LOG");
  if (!log) return 1;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  GetStartupInfoW(&startup);
  FILE* file = _wfopen(log, L"a");
  if (!file) return 1;
  std::fprintf(file, "%s|%d\n", GetCommandLineA(), static_cast<int>(startup.wShowWindow));
  std::fclose(file);
  return 0;
}
