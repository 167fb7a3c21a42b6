#pragma once
// A notice that does not wait for the person: the box ShowNotice shows (the application's title, a warning icon,
// the text and an OK button, right to left), shown over its owner while the owner goes on working. For what must
// be told where nothing may wait for the person: at the end of the start-up, or from inside a handler or a
// timer's tick. Like a message box it is a standard dialog (#32770) holding its text as item 0xFFFF; OK, Enter,
// Escape and its close box close it, and it goes with its owner.
#include <windows.h>

#include <string>

namespace tovimo::ui {

class ModelessNotice {
 public:
  ModelessNotice() = default;
  ModelessNotice(const ModelessNotice&) = delete;
  ModelessNotice& operator=(const ModelessNotice&) = delete;
  ~ModelessNotice();

  // Shows text over owner (centred on it, or on the screen while it is hidden), unless the notice is shown
  // already: that one keeps its text.
  void Show(HWND owner, const std::wstring& text);
  // Closes the shown notice, as its OK button does; nothing when none is shown.
  void Close();
  // The shown notice; null once it has been closed.
  HWND hwnd() const { return window_; }

 private:
  static INT_PTR CALLBACK Procedure(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);
  void Build(HWND dialog);

  HWND window_ = nullptr;
  std::wstring text_;
};

}  // namespace tovimo::ui
