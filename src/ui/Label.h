/*
 * Declares a caption control that takes its text and alignment at creation and tells its owner of
 * text changes and clicks.
 */
#pragma once

#include <functional>
#include <string>

#include "ui/Control.h"

namespace tovimo::ui {

class Label : public Control {
 public:
  enum class Align { Left, Center, Right };
  struct CreateArgs {
    HWND parent = nullptr;
    Rect bounds;
    std::wstring text{};
    Align align = Align::Left;
    // Joined by OR to the styles Create sets itself, so it can add styles but not remove them.
    DWORD style = 0;
  };

  bool Create(const CreateArgs& args);
  std::wstring Text() const { return WindowText(); }
  // Runs onTextChanged once when the caption changes.
  void SetText(const std::wstring& text);

  std::function<void()> onTextChanged;
  std::function<void()> onClick;

  bool OnCommand(WORD code) override;
};

}  // namespace tovimo::ui
