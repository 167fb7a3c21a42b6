/*
 * Starts the program: builds the main window over the program's settings store and folder, runs
 * the message loop and returns that loop's exit code. If no window can be built, it notes that and
 * returns 1 without entering the loop.
 */
#include <windows.h>

#include <string>

#include "bridge/client/ProgramFolder.h"
#include "log/Log.h"
#include "log/Utf8.h"
#include "settings/SettingsStore.h"
#include "shell/MainWindowBuild.h"
#include "shell/ShellTexts.h"
#include "ui/MessageLoop.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand) {
  tovimo::log::Note(shell::kStartedNote + tovimo::log::Utf8(shell::kCurrentVersion));
  auto mainWindow =
      shell::BuildMainWindow({.store = settings::ProgramSettings(), .programFolder = bridge::ProgramFolder()});
  if (!mainWindow) {
    tovimo::log::Note(shell::kNoMainWindowNote);
    return 1;
  }
  ShowWindow(mainWindow->hwnd(), showCommand);
  const int exitCode = tovimo::ui::RunMessageLoop();
  mainWindow.reset();  // the end of the shutdown: the main window's parts close before the note
  tovimo::log::Note(shell::kEndedNote + std::to_string(exitCode));
  return exitCode;
}
