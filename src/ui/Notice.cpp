/*
 * Shows a modal warning owned by the control's root window, or by no window when control is null.
 */
#include "ui/Notice.h"

#include "ui/ApplicationTitle.h"

namespace tovimo::ui {

void ShowNotice(HWND control, const wchar_t* text) {
  MessageBoxW(control ? GetAncestor(control, GA_ROOT) : nullptr, text, kApplicationTitle,
              MB_OK | MB_ICONWARNING | MB_RIGHT | MB_RTLREADING);
}

}  // namespace tovimo::ui
