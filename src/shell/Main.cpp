#include <windows.h>

#include "shell/MainWindow.h"
#include "shell/ProgramFolder.h"
#include "settings/SettingsStore.h"
#include "ui/MessageLoop.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand) {
  auto form1 = shell::BuildMainWindow({.store = settings::ProgramSettings(), .programFolder = shell::ProgramFolder()});
  if (!form1) return 1;
  ShowWindow(form1->hwnd(), showCommand);
  return tovimo::ui::RunMessageLoop();
}
