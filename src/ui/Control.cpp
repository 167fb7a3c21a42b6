/*
 * Ties a control object to its window and keeps the two lifetimes apart, since either may end
 * first. Creation registers the handle in a process-wide map and subclasses the window; FromHwnd
 * then leads from a handle back to its object. If the object goes first it destroys the window,
 * and if the window goes first WatchDestroy clears the object's handle. The other methods test the
 * handle, so a control without a window ignores changes and reports empty or false values.
 */
#include "ui/Control.h"

#include <mutex>
#include <unordered_map>

#include "ui/Subclass.h"
#include "ui/UiInit.h"

namespace tovimo::ui {
namespace {

// Each window's control object, kept in the process rather than in a window property: Wine reads properties
// from its server, and the parent looks the object up on every notification and colour request.
std::mutex controlsMutex;
// Holds plain pointers and owns no control; controlsMutex guards each access.
std::unordered_map<HWND, Control*> controls;

void Register(HWND hwnd, Control* control) {
  std::lock_guard lock(controlsMutex);
  controls[hwnd] = control;
}

void Unregister(HWND hwnd) {
  std::lock_guard lock(controlsMutex);
  controls.erase(hwnd);
}

}  // namespace

// Does nothing when a derived destructor has already destroyed the window, as the handle is then
// null.
Control::~Control() { DestroyWindowNow(); }

Control* Control::FromHwnd(HWND hwnd) {
  if (!hwnd) return nullptr;
  std::lock_guard lock(controlsMutex);
  auto found = controls.find(hwnd);
  return found == controls.end() ? nullptr : found->second;
}

bool Control::CreateWindowFor(const Window& window) {
  InitUi();
  // Creating again replaces the earlier window, so one object has at most one.
  DestroyWindowNow();
  DWORD style = window.style;
  if (window.parent) style |= WS_CHILD;
  hwnd_ = CreateWindowExW(window.exStyle, window.className, window.text.c_str(), style, window.bounds.x,
                          window.bounds.y, window.bounds.width, window.bounds.height, window.parent, nullptr,
                          GetModuleHandleW(nullptr), nullptr);
  if (!hwnd_) return false;
  // Registered only after CreateWindowExW returns, so FromHwnd finds no object for messages sent
  // during creation.
  AdoptWindow(hwnd_);
  if (window.parent) SetFont(DefaultFont());
  return true;
}

void Control::AdoptWindow(HWND hwnd) {
  Register(hwnd, this);
  Subclass(hwnd, WatchDestroy, 0, 0);
}

void Control::DestroyWindowNow() {
  if (!hwnd_) return;
  HWND hwnd = hwnd_;
  // Handle and map entry are cleared before DestroyWindow, because WM_NCDESTROY arrives inside
  // that call and WatchDestroy must then find no object to update.
  hwnd_ = nullptr;
  Unregister(hwnd);
  if (IsWindow(hwnd)) DestroyWindow(hwnd);
}

// A window destroyed with its parent leaves its object without a window, not with a stale handle, and its
// handle, which a new window may get, names no object.
LRESULT CALLBACK Control::WatchDestroy(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
  if (msg == WM_NCDESTROY) {
    Unsubclass(hwnd, WatchDestroy, 0);
    Control* control = FromHwnd(hwnd);
    // The handle is compared too, so an object that has moved on to another window keeps it.
    if (control && control->hwnd_ == hwnd) control->ForgetWindow();
    Unregister(hwnd);
  }
  return CallNextProcedure(hwnd, msg, wParam, lParam);
}

Control::Filling::Filling(Control& control) : control_(control) {
  // Scopes may nest: only the first, taking the count from 0 to 1, turns drawing off, and only the
  // last to end turns it on again.
  if (control_.filling_++ == 0 && control_.hwnd_) SendMessageW(control_.hwnd_, WM_SETREDRAW, FALSE, 0);
}

Control::Filling::~Filling() {
  if (--control_.filling_ == 0 && control_.hwnd_) {
    SendMessageW(control_.hwnd_, WM_SETREDRAW, TRUE, 0);
    // Nothing was drawn while redraw was off, so the whole window is repainted once.
    InvalidateRect(control_.hwnd_, nullptr, TRUE);
  }
}

// Lets go of the handle without destroying the window, unlike DestroyWindowNow.
void Control::ForgetWindow() {
  if (!hwnd_) return;
  Unregister(hwnd_);
  hwnd_ = nullptr;
}

// Also false while a parent is hidden, since IsWindowVisible looks at the parents as well.
bool Control::Visible() const { return hwnd_ && IsWindowVisible(hwnd_); }
void Control::SetVisible(bool visible) {
  if (hwnd_) ShowWindow(hwnd_, visible ? SW_SHOW : SW_HIDE);
}
bool Control::Enabled() const { return hwnd_ && IsWindowEnabled(hwnd_); }
void Control::SetEnabled(bool enabled) {
  if (hwnd_) EnableWindow(hwnd_, enabled);
}

Rect Control::Bounds() const {
  RECT r{};
  if (!hwnd_) return {};
  GetWindowRect(hwnd_, &r);
  HWND parent = GetParent(hwnd_);
  if (parent && (GetWindowLongPtrW(hwnd_, GWL_STYLE) & WS_CHILD)) {
    // GetWindowRect gives screen coordinates, but MoveWindow takes a child's in its parent's
    // client area. Mapping both corners lets Bounds feed SetBounds: with the client area at (100,
    // 50), a left top of (110, 70) becomes (10, 20).
    MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&r), 2);
    // In a mirrored parent the mapped corners swap sides.
    if (r.left > r.right) std::swap(r.left, r.right);
  }
  return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

void Control::SetBounds(const Rect& b) {
  if (hwnd_) MoveWindow(hwnd_, b.x, b.y, b.width, b.height, TRUE);
}

void Control::Focus() {
  if (hwnd_) SetFocus(hwnd_);
}

void Control::SetFont(HFONT font) {
  if (hwnd_) SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

bool Control::OnCommand(WORD) { return false; }
bool Control::OnNotify(NMHDR*, LRESULT*) { return false; }
bool Control::OnScroll(WORD) { return false; }
HBRUSH Control::OnCtlColor(HDC dc) {
  // Without a colour of its own the control returns no brush and leaves dc untouched.
  if (!foreColor_) return nullptr;
  SetTextColor(dc, *foreColor_);
  SetBkColor(dc, GetSysColor(COLOR_WINDOW));
  return GetSysColorBrush(COLOR_WINDOW);
}

void Control::SetForeColor(COLORREF colour) {
  foreColor_ = colour;
  if (hwnd_) InvalidateRect(hwnd_, nullptr, TRUE);
}

std::wstring Control::WindowText() const {
  if (!hwnd_) return {};
  int length = GetWindowTextLengthW(hwnd_);
  // One character more than the length, for the terminating zero that GetWindowTextW writes.
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  int copied = GetWindowTextW(hwnd_, text.data(), length + 1);
  // The reported length can exceed the real one, so the text is cut to what was copied.
  text.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
  return text;
}

void Control::WriteWindowText(const std::wstring& text) {
  if (!hwnd_) return;
  // Marks the change as the program's own, so handlers that test Writing() stay quiet.
  WriteScope quiet(*this);
  SetWindowTextW(hwnd_, text.c_str());
}

HFONT DefaultFont() {
  // Made once, on first use, and shared by the controls that get it, so no control may delete it.
  static HFONT font = [] {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0))
      return CreateFontIndirectW(&metrics.lfMessageFont);
    return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  }();
  return font;
}

}  // namespace tovimo::ui
