#include <windows.h>

#include "shell/Form1.h"
#include "shell/settings/SettingsStore.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand) {
  shell::Form1 form1(shell::ProgramSettings());
  if (!form1.Form_Initialize()) return 1;
  ShowWindow(form1.hwnd(), showCommand);
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return 0;
}
