/*
 * Fetches and dispatches the thread's messages in three ways: until the queue is empty, while a
 * condition holds, or until the program quits.
 */
#include "ui/MessageLoop.h"

#include <windows.h>

namespace tovimo::ui {

bool PumpPendingMessages() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      // The peek has taken WM_QUIT off the queue; without posting it again the outer loop would
      // never end.
      PostQuitMessage(static_cast<int>(msg.wParam));
      return false;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return true;
}

void RunModalLoop(HWND owner, const std::function<bool()>& open) {
  if (owner) EnableWindow(owner, FALSE);
  while (open()) {
    MSG msg;
    const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
    if (got <= 0) {
      // A result of -1 is an error, not a quit request, so it ends this loop alone.
      if (got == 0) PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  if (owner) {
    EnableWindow(owner, TRUE);
    SetActiveWindow(owner);
  }
}

int RunMessageLoop() {
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return static_cast<int>(msg.wParam);
}

}  // namespace tovimo::ui
