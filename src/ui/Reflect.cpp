/*
 * Routes notifications that Windows sends to a parent back to the control object of the child they
 * concern. ReflectToControl finds that object by window handle and calls its virtual handler.
 * ContainerProc applies this to native containers and passes on whatever no control handled.
 */
#include "ui/Reflect.h"

#include <commctrl.h>

#include "ui/Control.h"
#include "ui/Subclass.h"

namespace tovimo::ui {

bool ReflectToControl(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  switch (msg) {
    case WM_COMMAND: {
      Control* control = Control::FromHwnd(reinterpret_cast<HWND>(lParam));
      // Commands from menus and accelerators carry no window handle and stay with the parent.
      if (!lParam || !control) return false;
      *result = 0;
      return control->OnCommand(HIWORD(wParam));
    }
    case WM_NOTIFY: {
      auto* header = reinterpret_cast<NMHDR*>(lParam);
      Control* control = header ? Control::FromHwnd(header->hwndFrom) : nullptr;
      if (!control) return false;
      *result = 0;
      // The control may replace the 0 in result with its own answer.
      return control->OnNotify(header, result);
    }
    case WM_HSCROLL:
    case WM_VSCROLL: {
      Control* control = Control::FromHwnd(reinterpret_cast<HWND>(lParam));
      // A window's own scroll bars send no handle; only scroll bar controls do.
      if (!lParam || !control) return false;
      *result = 0;
      return control->OnScroll(LOWORD(wParam));
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN: {
      Control* control = Control::FromHwnd(reinterpret_cast<HWND>(lParam));
      HBRUSH brush = control ? control->OnCtlColor(reinterpret_cast<HDC>(wParam)) : nullptr;
      // Without a brush the message counts as unhandled, so the default colours apply.
      if (!brush) return false;
      *result = reinterpret_cast<LRESULT>(brush);
      return true;
    }
    default:
      return false;
  }
}

namespace {

LRESULT CALLBACK ContainerProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
  LRESULT result = 0;
  if (ReflectToControl(msg, wParam, lParam, &result)) return result;
  // The subclass is removed at the window's last message, which is still passed on below.
  if (msg == WM_NCDESTROY) Unsubclass(hwnd, ContainerProc, 0);
  return CallNextProcedure(hwnd, msg, wParam, lParam);
}

}  // namespace

void ReflectChildrenOf(HWND container) { Subclass(container, ContainerProc, 0, 0); }

}  // namespace tovimo::ui
