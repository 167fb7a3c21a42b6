#pragma once
// Tells of every window of this thread about to take the keyboard focus, whatever gives it (a click, a key, the
// program's own SetFocus, a window activated): the one place that sees the focus go from anywhere to anywhere.
#include <windows.h>

#include <functional>

namespace prayer {

class FocusWatch {
 public:
  // onFocus gets the window taking the focus, null when none does.
  explicit FocusWatch(std::function<void(HWND taker)> onFocus);
  ~FocusWatch();
  FocusWatch(const FocusWatch&) = delete;
  FocusWatch& operator=(const FocusWatch&) = delete;

 private:
  static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam);

  std::function<void(HWND)> onFocus_;
};

}  // namespace prayer
