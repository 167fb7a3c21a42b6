#include "shell/MainWindow.h"

namespace shell {

std::unique_ptr<Form1> BuildMainWindow(MainWindowWorld world) {
  std::unique_ptr<Form1> form(new Form1(std::move(world)));
  if (!form->Form_Initialize()) return nullptr;
  return form;
}

}  // namespace shell
