#pragma once

#include <string>

#include "ui/Control.h"

namespace tovimo::ui {

// A captioned group box. Controls created with the frame's hwnd() as parent sit inside it and keep their
// notifications: the frame passes them on.
class Frame : public Control {
 public:
  struct CreateArgs {
    HWND parent = nullptr;
    Rect bounds;
    std::wstring caption{};
    DWORD style = 0;
  };

  bool Create(const CreateArgs& args);
  std::wstring Caption() const { return WindowText(); }
};

}  // namespace tovimo::ui
