#pragma once

#include <functional>
#include <string>

#include "ui/Control.h"

namespace tovimo::ui {

LRESULT CALLBACK FormWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// A top-level window, or (with a parent) a child panel that holds controls. Either reflects its children's
// notifications to their control objects.
class Form : public Control {
 public:
  struct CreateArgs {
    HWND parent = nullptr;
    std::wstring caption{};
    Rect bounds{CW_USEDEFAULT, CW_USEDEFAULT, 640, 480};
    bool rightToLeft = false;
    bool visible = false;
    // Zero picks an overlapped window for a top-level form and a plain child for a panel.
    DWORD style = 0;
    DWORD exStyle = 0;
    // The main window ends the message loop when it is destroyed.
    bool quitOnDestroy = false;
    // The width and height of bounds are the client area's; the frame comes on top of them.
    bool clientSize = false;
    // A top-level form's owner: the form stays above it and goes with it.
    HWND owner = nullptr;
  };

  bool Create(const CreateArgs& args);
  // The size of the window Create makes for args, its frame included.
  static SIZE WindowSize(const CreateArgs& args);

  std::wstring Caption() const { return WindowText(); }
  void Show();
  void Hide();
  // Asks the form to close, as the user's close box does: onClose may cancel.
  void Close();
  SIZE ClientSize() const;

  // Set cancel to keep the form open.
  std::function<void(bool& cancel)> onClose;
  std::function<void()> onDestroy;
  std::function<void(int width, int height)> onResize;
  // Sees every message first (hot keys, tray callbacks, private messages); return true when handled.
  std::function<bool(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result)> onMessage;

 private:
  friend LRESULT CALLBACK FormWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam);

  bool quitOnDestroy_ = false;
};

}  // namespace tovimo::ui
