#pragma once
// A pane that shows web pages: it navigates to an address and reports the load's progress and its end.
#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "ui/Geometry.h"

namespace media {

class WebView {
 public:
  virtual ~WebView() = default;
  virtual HWND hwnd() const = 0;
  virtual void Navigate(const std::wstring& address) = 0;
  // The address last navigated to.
  virtual std::wstring Address() const = 0;

  bool Visible() const { return IsWindowVisible(hwnd()) != FALSE; }
  void SetVisible(bool visible) { ShowWindow(hwnd(), visible ? SW_SHOW : SW_HIDE); }

  // The current progress and the maximum the page reports.
  std::function<void(long progress, long maximum)> onProgress;
  std::function<void()> onDocumentComplete;
};

// Creates a pane as a child of parent.
using WebViewFactory = std::function<std::unique_ptr<WebView>(HWND parent, const tovimo::ui::Rect& bounds)>;

// The system's browser in the pane; where the platform cannot render pages, the pane says so and shows the
// address it was sent to.
std::unique_ptr<WebView> CreateSystemWebView(HWND parent, const tovimo::ui::Rect& bounds);

}  // namespace media
