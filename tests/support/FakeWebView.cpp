/*
 * Backs the fake web pane with a plain STATIC child window that lives as long as the object.
 */
#include "support/FakeWebView.h"

namespace media {

FakeWebView::FakeWebView(HWND parent, const tovimo::ui::Rect& bounds)
    : window_(CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, bounds.x, bounds.y, bounds.width,
                              bounds.height, parent, nullptr, GetModuleHandleW(nullptr), nullptr)) {}

FakeWebView::~FakeWebView() {
  // Destroying the parent destroys its children, so the window may already be gone.
  if (IsWindow(window_)) DestroyWindow(window_);
}

}  // namespace media
