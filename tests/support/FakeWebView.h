#pragma once
// A pane that loads nothing: it keeps every address it is sent to, and a test reports progress through it.
#include <string>
#include <vector>

#include "media/web/WebView.h"

namespace media {

class FakeWebView : public WebView {
 public:
  FakeWebView(HWND parent, const tovimo::ui::Rect& bounds);
  ~FakeWebView() override;
  HWND hwnd() const override { return window_; }
  void Navigate(const std::wstring& address) override { addresses.push_back(address); }
  std::wstring Address() const override { return addresses.empty() ? L"" : addresses.back(); }

  void ReportProgress(long progress, long maximum) {
    if (onProgress) onProgress(progress, maximum);
  }
  void ReportComplete() {
    if (onDocumentComplete) onDocumentComplete();
  }

  std::vector<std::wstring> addresses;

 private:
  HWND window_ = nullptr;
};

}  // namespace media
