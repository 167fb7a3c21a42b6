#pragma once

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
    DWORD style = 0;
  };

  bool Create(const CreateArgs& args);
  bool Checked() const;
  // Runs onClick once when the value changes, as the user's click does.
  void SetChecked(bool checked);

  std::function<void()> onClick;

  bool OnCommand(WORD code) override;
};

}  // namespace tovimo::ui
