#pragma once

#include <functional>
#include <string>

#include "ui/Control.h"

namespace tovimo::ui {

class TextBox : public Control {
 public:
  struct CreateArgs {
    HWND parent = nullptr;
    Rect bounds;
    std::wstring text{};
    bool multiLine = false;
    bool readOnly = false;
    bool rightAligned = false;
    bool verticalScroll = false;
    DWORD style = 0;
  };

  bool Create(const CreateArgs& args);
  std::wstring Text() const { return WindowText(); }
  // Runs onTextChanged once when the text changes.
  void SetText(const std::wstring& text);
  void SetReadOnly(bool readOnly);

  int SelStart() const;
  int SelLength() const;
  void Select(int start, int length);

  // Runs for every change of the text, typed or written.
  std::function<void()> onTextChanged;

  bool OnCommand(WORD code) override;
};

}  // namespace tovimo::ui
