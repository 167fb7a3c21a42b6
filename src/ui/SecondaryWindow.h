#pragma once
// The base of the secondary windows. A window's controls (a Window struct whose `form` is the window itself)
// exist only while it is loaded: its own Load makes and builds them, and unloading drops them, never inside the
// window's own handlers, which may still be running.
#include <windows.h>

#include <memory>

#include "ui/Form.h"
#include "ui/MessageLoop.h"
#include "ui/Timer.h"

namespace tovimo::ui {

template <class Window>
class SecondaryWindow {
 public:
  SecondaryWindow(const SecondaryWindow&) = delete;
  SecondaryWindow& operator=(const SecondaryWindow&) = delete;

  bool Loaded() const { return window_ != nullptr; }
  // The controls while loaded, else none.
  Window* Controls() { return window_.get(); }
  // Closes the window as its close box does; nothing while it is not loaded.
  void Close() {
    if (window_) window_->form.Close();
  }

 protected:
  // owner: the window disabled while this one is shown modally.
  explicit SecondaryWindow(HWND owner = nullptr) : owner_(owner) {}
  ~SecondaryWindow() = default;

  // Makes the controls when the window is not loaded; true when they were made, to be built and filled.
  bool MakeControls() {
    if (window_) return false;
    window_ = std::make_unique<Window>();
    return true;
  }

  // Creates the loaded window's form as a right-to-left dialog of fixed size over the owner, its client area
  // width by height; false when it could not be made.
  bool CreateDialogForm(const wchar_t* caption, int width, int height) {
    return window_->form.Create({.caption = caption,
                                 .bounds = {CW_USEDEFAULT, CW_USEDEFAULT, width, height},
                                 .rightToLeft = true,
                                 .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN,
                                 .exStyle = WS_EX_DLGMODALFRAME | WS_EX_TOOLWINDOW,
                                 .clientSize = true,
                                 .owner = owner_});
  }

  // Shows the loaded window over the owner and runs window events until a close has set closing_.
  void RunModal() {
    window_->form.Show();
    RunModalLoop(owner_, [this] { return !closing_; });
  }

  // Drops the controls now, from outside the window's handlers; the next Load makes them anew.
  void DropControls() {
    window_.reset();
    closing_ = false;
  }

  // Hides the window and drops its controls once the handlers running now have returned.
  void DropControlsLater() {
    window_->form.Hide();
    closed_ = std::move(window_);
    unloadTimer_.onTick = [this] {
      unloadTimer_.SetEnabled(false);
      closed_.reset();
    };
    unloadTimer_.SetInterval(1);
    unloadTimer_.SetEnabled(true);
  }

  // Drops the controls, the closed ones still waiting included; for the window's destructor.
  void DropAllControls() {
    window_.reset();
    closed_.reset();
  }

  HWND owner_;
  std::unique_ptr<Window> window_;
  bool closing_ = false;

 private:
  std::unique_ptr<Window> closed_;
  Timer unloadTimer_;
};

}  // namespace tovimo::ui
