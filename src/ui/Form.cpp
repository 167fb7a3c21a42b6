/*
 * Turns the messages of a top-level window or panel into the form's callbacks. Create works out
 * the styles and outer size and makes the window; FormWindowProc then finds the Form behind the
 * handle and passes messages to Handle. There onMessage comes first, then reflection to child
 * controls, then the built-in cases, and what is left goes to DefWindowProcW. WindowSize and
 * Create share StyleOf and ExStyleOf, so the measured frame matches the window made.
 */
#include "ui/Form.h"

#include "ui/Handler.h"
#include "ui/Reflect.h"
#include "ui/UiInit.h"

namespace tovimo::ui {

namespace {

DWORD StyleOf(const Form::CreateArgs& args) {
  DWORD style = args.style;
  if (!style) style = args.parent ? WS_CLIPCHILDREN : WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
  if (args.visible) style |= WS_VISIBLE;
  return style;
}

DWORD ExStyleOf(const Form::CreateArgs& args) {
  DWORD exStyle = args.exStyle;
  if (args.parent) exStyle |= WS_EX_CONTROLPARENT;
  if (args.rightToLeft) exStyle |= WS_EX_LAYOUTRTL;
  return exStyle;
}

}  // namespace

SIZE Form::WindowSize(const CreateArgs& args) {
  if (!args.clientSize) return {args.bounds.width, args.bounds.height};
  RECT frame{0, 0, args.bounds.width, args.bounds.height};
  // The frame grows outwards from 0,0, so left and top turn negative: with 8-pixel side borders a
  // width of 640 becomes -8 to 648, which is 656.
  AdjustWindowRectEx(&frame, StyleOf(args), FALSE, ExStyleOf(args));
  return {frame.right - frame.left, frame.bottom - frame.top};
}

bool Form::Create(const CreateArgs& args) {
  InitUi();
  quitOnDestroy_ = args.quitOnDestroy;
  const SIZE size = WindowSize(args);
  const Rect bounds{args.bounds.x, args.bounds.y, size.cx, size.cy};
  if (!CreateWindowFor({kFormClass, StyleOf(args), ExStyleOf(args), args.parent, bounds, args.caption})) return false;
  // On a top-level window this index sets the owner, not a parent.
  if (args.owner && !args.parent) SetWindowLongPtrW(hwnd_, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(args.owner));
  return true;
}

void Form::Show() {
  if (hwnd_) ShowWindow(hwnd_, SW_SHOW);
}

void Form::Hide() {
  if (hwnd_) ShowWindow(hwnd_, SW_HIDE);
}

void Form::Close() {
  if (hwnd_) SendMessageW(hwnd_, WM_CLOSE, 0, 0);
}

SIZE Form::ClientSize() const {
  RECT r{};
  if (hwnd_) GetClientRect(hwnd_, &r);
  return {r.right - r.left, r.bottom - r.top};
}

LRESULT CALLBACK FormWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // Only windows of the form class reach this procedure, and their object is a Form once created.
  auto* form = static_cast<Form*>(Control::FromHwnd(hwnd));
  if (!form || form->hwnd_ != hwnd) return DefWindowProcW(hwnd, msg, wParam, lParam);
  return form->Handle(msg, wParam, lParam);
}

LRESULT Form::Handle(UINT msg, WPARAM wParam, LPARAM lParam) {
  // Kept apart from the member so that DefWindowProcW still gets the handle after ForgetWindow has
  // run.
  HWND hwnd = hwnd_;
  if (onMessage) {
    LRESULT result = 0;
    auto handler = onMessage;
    bool handled = false;
    try {
      const HandlerUnderWay underWay;
      handled = handler(msg, wParam, lParam, result);
    } catch (...) {
      LogHandlerFailure({"window message", hwnd});  // the message then goes on as unhandled
    }
    if (handled) return result;
  }
  LRESULT result = 0;
  if (ReflectToControl(msg, wParam, lParam, &result)) return result;
  switch (msg) {
    case WM_CLOSE: {
      bool cancel = false;
      RunHandler({"window close", hwnd}, onClose, cancel);
      // WM_DESTROY and WM_NCDESTROY run through Handle before this returns. A cancelled close must
      // not reach DefWindowProcW, which would destroy the window.
      if (!cancel) DestroyWindow(hwnd);
      return 0;
    }
    case WM_SIZE:
      RunHandler({"window resize", hwnd}, onResize, static_cast<int>(LOWORD(lParam)), static_cast<int>(HIWORD(lParam)));
      return 0;
    case WM_DESTROY:
      RunHandler({"window destroy", hwnd}, onDestroy);
      if (quitOnDestroy_) PostQuitMessage(0);
      return 0;
    case WM_NCDESTROY:
      ForgetWindow();
      return DefWindowProcW(hwnd, msg, wParam, lParam);
    default:
      return DefWindowProcW(hwnd, msg, wParam, lParam);
  }
}

}  // namespace tovimo::ui
