#pragma once
// The one construction of the main window and its panels, used by the program and by the tests alike.
#include <memory>

#include "shell/MainWindow.h"
#include "shell/MainWindowWorld.h"

namespace shell {

// Builds MainWindow with every panel wired, runs its start-up steps and registers its hot keys; the window is
// created hidden. Null when the window itself cannot be created.
std::unique_ptr<MainWindow> BuildMainWindow(MainWindowWorld world);

}  // namespace shell
