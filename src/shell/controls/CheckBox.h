#pragma once
// A check box whose value is 0 (unchecked), 1 (checked) or 2 (greyed): the stored settings know the greyed
// state, which the control layer's two-state box cannot show.
#include <functional>
#include <string>

#include "ui/Control.h"

namespace shell {

class CheckBox : public tovimo::ui::Control {
 public:
  struct CreateArgs {
    HWND parent = nullptr;
    tovimo::ui::Rect bounds;
    std::wstring text{};
    int value = 0;
  };

  bool Create(const CreateArgs& args);
  int Value() const;
  // Runs onClick once when the value changes; values other than 0, 1 and 2 are refused.
  bool SetValue(int value);

  std::function<void()> onClick;

  bool OnCommand(WORD code) override;
};

}  // namespace shell
