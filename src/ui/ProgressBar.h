#pragma once

#include "ui/Control.h"

namespace tovimo::ui {

class ProgressBar : public Control {
 public:
  struct CreateArgs {
    HWND parent = nullptr;
    Rect bounds;
    int min = 0;
    int max = 100;
    DWORD style = 0;
  };

  bool Create(const CreateArgs& args);
  int Value() const;
  void SetValue(int value);
  void SetRange(int min, int max);
};

}  // namespace tovimo::ui
