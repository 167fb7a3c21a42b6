/*
 * Construction and loading are separate steps, so a failed Load destroys the object and yields
 * null.
 */
#include "shell/MainWindowBuild.h"

namespace shell {

std::unique_ptr<MainWindow> BuildMainWindow(MainWindowWorld world) {
  // The constructor is private: this friend can call it, while std::make_unique could not.
  std::unique_ptr<MainWindow> form(new MainWindow(std::move(world)));
  if (!form->Load()) return nullptr;
  return form;
}

}  // namespace shell
