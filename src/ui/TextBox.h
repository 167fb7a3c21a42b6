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

  int SelStart() const;
  int SelLength() const;
  void Select(int start, int length);

  // Runs for every change of the text, typed or written.
  std::function<void()> onTextChanged;
  // While onTextChanged runs: whether the user made the change (a key, a paste, a cut), not code writing the text.
  bool ChangeTyped() const { return changeTyped_; }
  // Runs for every key pressed in the box, with its virtual key. Returning true swallows the key, so it types
  // nothing; a handler that fails leaves the key to the box.
  std::function<bool(UINT key)> onKeyDown;

  bool OnCommand(WORD code) override;

 private:
  static LRESULT CALLBACK KeyProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR);
  bool KeyDown(UINT key);
  void TextChanged(bool typed);

  // The character that a swallowed key-down produces is swallowed with it.
  bool swallowCharacter_ = false;
  bool changeTyped_ = false;
};

}  // namespace tovimo::ui
