#pragma once

#include <functional>

#include "ui/Control.h"

namespace tovimo::ui {

class Slider : public Control {
 public:
  struct CreateArgs {
    HWND parent = nullptr;
    Rect bounds;
    int min = 0;
    int max = 10;
    int value = 0;
    bool vertical = false;
    DWORD style = 0;
  };

  bool Create(const CreateArgs& args);
  int Value() const;
  // Runs onValueChanged once when the position changes; values outside the range are clamped.
  void SetValue(int value);
  void SetRange(int min, int max);
  int Min() const;
  int Max() const;

  // The position changed, by dragging, keys, a click or a write from code.
  std::function<void()> onValueChanged;
  // The person let go of the thumb after dragging it.
  std::function<void()> onDragEnded;
  // Whether the person is dragging the thumb.
  bool Dragging() const { return dragging_; }

  bool OnScroll(WORD code) override;

 private:
  int last_ = 0;
  bool dragging_ = false;
};

}  // namespace tovimo::ui
