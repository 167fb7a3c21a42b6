#pragma once
// A horizontal slider over a range of positions.
#include <functional>

#include "ui/Control.h"

namespace shell {

class Slider : public tovimo::ui::Control {
 public:
  struct CreateArgs {
    HWND parent = nullptr;
    tovimo::ui::Rect bounds;
    int min = 0;
    int max = 10;
    int value = 0;
  };

  bool Create(const CreateArgs& args);
  int Value() const;
  // Runs onChange once when the position changes; a position outside the range is refused.
  bool SetValue(int value);

  std::function<void()> onChange;

  bool OnScroll(WORD code) override;

 private:
  int min_ = 0;
  int max_ = 10;
  int last_ = 0;
};

}  // namespace shell
