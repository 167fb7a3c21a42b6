#pragma once
// A check box whose value is 0 (unchecked), 1 (checked) or 2 (greyed). The program sets the greyed state (the
// stored settings know it); a user's click only turns the box on and off.
#include <functional>
#include <string>

#include "ui/Control.h"

namespace tovimo::ui {

class CheckBox : public Control {
 public:
  struct CreateArgs {
    HWND parent = nullptr;
    Rect bounds;
    std::wstring text{};
    int value = 0;
    DWORD style = 0;
  };

  bool Create(const CreateArgs& args);
  bool Checked() const { return Value() == BST_CHECKED; }
  // Runs onClick once when the value changes, as the user's click does.
  void SetChecked(bool checked) { SetValue(checked ? BST_CHECKED : BST_UNCHECKED); }
  int Value() const;
  // Runs onClick once when the value changes; values other than 0, 1 and 2 are refused.
  bool SetValue(int value);

  std::function<void()> onClick;

  bool OnCommand(WORD code) override;
};

}  // namespace tovimo::ui
