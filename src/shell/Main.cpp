#include <windows.h>

#include "shell/Form1.h"
#include "shell/ProgramFolder.h"
#include "shell/settings/SettingsStore.h"
#include "ui/MessageLoop.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand) {
  shell::Form1 form1(shell::ProgramSettings(), shell::ProgramFolder());
  if (!form1.Form_Initialize()) return 1;
  ShowWindow(form1.hwnd(), showCommand);
  return tovimo::ui::RunMessageLoop();
}
