#include <windows.h>

#include "shell/MainWindowBuild.h"
#include "shell/ProgramFolder.h"
#include "settings/SettingsStore.h"
#include "ui/MessageLoop.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand) {
  auto mainWindow = shell::BuildMainWindow({.store = settings::ProgramSettings(), .programFolder = shell::ProgramFolder()});
  if (!mainWindow) return 1;
  ShowWindow(mainWindow->hwnd(), showCommand);
  return tovimo::ui::RunMessageLoop();
}
