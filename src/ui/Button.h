#pragma once

#include <functional>
#include <string>

#include "ui/Control.h"

namespace tovimo::ui {

class Button : public Control {
 public:
  struct CreateArgs {
    HWND parent = nullptr;
    Rect bounds;
    std::wstring text{};
    DWORD style = 0;
  };

  bool Create(const CreateArgs& args);
  std::wstring Text() const { return WindowText(); }
  void SetText(const std::wstring& text) { WriteWindowText(text); }
  // A click from code: runs onClick as the user's click does.
  void Click();

  std::function<void()> onClick;

  bool OnCommand(WORD code) override;
};

}  // namespace tovimo::ui
