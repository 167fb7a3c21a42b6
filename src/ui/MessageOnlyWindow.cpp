/*
 * Registers a window class and creates an invisible window under HWND_MESSAGE; on later calls the
 * class registered first serves.
 */
#include "ui/MessageOnlyWindow.h"

namespace tovimo::ui {

HWND CreateMessageOnlyWindow(const wchar_t* className, WNDPROC procedure) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = procedure;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = className;
  RegisterClassExW(&wc);
  return CreateWindowExW(0, className, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
}

}  // namespace tovimo::ui
