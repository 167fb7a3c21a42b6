/*
 * Prepares the process for the layer's windows: the common controls, then the rich-edit library,
 * then the form class whose messages go to FormWindowProc.
 */
#include "ui/UiInit.h"

#include <windows.h>
#include <commctrl.h>

#include "ui/Form.h"
#include "ui/ProgramIcon.h"

namespace tovimo::ui {

const wchar_t kFormClass[] = L"TovimoForm";


void InitUi() {
  static bool done = false;
  if (done) return;
  // Set before the work starts, so a call made during it returns at once.
  done = true;
  INITCOMMONCONTROLSEX controls{sizeof(controls), static_cast<DWORD>(ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES | ICC_BAR_CLASSES |
                                                      ICC_TAB_CLASSES | ICC_LISTVIEW_CLASSES |
                                                      ICC_TREEVIEW_CLASSES | ICC_PROGRESS_CLASS | ICC_UPDOWN_CLASS)};
  InitCommonControlsEx(&controls);
  // RichEdit 2.0 ("RichEdit20W") lives in riched20.dll; it stays loaded for the life of the program.
  LoadLibraryW(L"riched20.dll");

  WNDCLASSEXW form{};
  form.cbSize = sizeof(form);
  form.lpfnWndProc = FormWindowProc;
  form.hInstance = GetModuleHandleW(nullptr);
  form.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  form.hIcon = ProgramIcon(false);
  form.hIconSm = ProgramIcon(true);
  // A system colour is passed as its index plus one, which keeps index 0 apart from a null brush.
  form.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  form.lpszClassName = kFormClass;
  RegisterClassExW(&form);
}

}  // namespace tovimo::ui
