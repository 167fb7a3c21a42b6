#pragma once

#include <functional>

#include "ui/Control.h"

namespace tovimo::ui {

// A number box with up and down arrows. Its value is the number its text shows.
class SpinBox : public Control {
 public:
  struct CreateArgs {
    HWND parent = nullptr;
    // The whole box, arrows included.
    Rect bounds;
    int min = 0;
    int max = 100;
    int value = 0;
    DWORD style = 0;
    // Each arrow click moves the value by step; 0 keeps the arrows' own growing steps.
    int step = 0;
  };

  bool Create(const CreateArgs& args);
  ~SpinBox() override;

  int Value() const;
  // Runs onValueChanged once when the value changes; values outside the range are clamped.
  void SetValue(int value);
  std::wstring Text() const { return WindowText(); }
  void SetRange(int min, int max);

  // The value changed, by the arrows, typing or a write from code.
  std::function<void()> onValueChanged;

  bool OnCommand(WORD code) override;

 private:
  HWND arrows_ = nullptr;
  int min_ = 0;
  int max_ = 100;
};

}  // namespace tovimo::ui
