/*
 * Builds the tray menu once and runs what is chosen from it. Popup shows the menu and hands the
 * chosen identifier to Choose, which acts on the main window or calls onAbout or onExit. While the
 * menu is open, Windows sends WM_INITMENUPOPUP to the hidden window, and WindowProc then refreshes
 * the prayer times. The tick on the menu item is the only record here of the topmost state.
 */
#include "shell/TrayMenu.h"

#include "ui/SetTopMost.h"
#include "shell/ShellTexts.h"

namespace shell {
namespace {

constexpr wchar_t kTrayMenuClass[] = L"TovimoTrayMenu";

}  // namespace

TrayMenu::TrayMenu(HWND mainWindow) : mainWindow_(mainWindow) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = &TrayMenu::WindowProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = kTrayMenuClass;
  RegisterClassExW(&wc);
  window_ = CreateWindowExW(WS_EX_LAYOUTRTL, kTrayMenuClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                            GetModuleHandleW(nullptr), this);

  prayerMenu_ = CreatePopupMenu();
  // The five items get identifiers 110 to 114, by which FillPrayerSubmenu finds them again.
  for (UINT i = 0; i < 5; ++i) AppendMenuW(prayerMenu_, MF_STRING, kPrayerFirst + i, kTrayPrayerPrefixes[i]);
  menu_ = CreatePopupMenu();
  AppendMenuW(menu_, MF_STRING, kAbout, kTrayAbout);
  AppendMenuW(menu_, MF_POPUP, reinterpret_cast<UINT_PTR>(prayerMenu_), kTrayPrayerTimes);
  AppendMenuW(menu_, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(menu_, MF_STRING, kAlwaysOnTop, kTrayAlwaysOnTop);
  AppendMenuW(menu_, MF_STRING, kHide, kTrayHide);
  AppendMenuW(menu_, MF_STRING, kRestore, kTrayRestore);
  AppendMenuW(menu_, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(menu_, MF_STRING, kExit, kTrayExit);
}

TrayMenu::~TrayMenu() {
  if (menu_) DestroyMenu(menu_);  // takes the submenu with it
  if (window_) DestroyWindow(window_);
}

void TrayMenu::Popup() {
  POINT at{};
  GetCursorPos(&at);
  // The menu closes properly only when its owner is the foreground window.
  SetForegroundWindow(window_);
  // TPM_RETURNCMD makes the call return the chosen identifier instead of posting a command
  // message; 0 means that nothing was chosen.
  UINT chosen = TrackPopupMenu(menu_, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_LAYOUTRTL | TPM_RIGHTALIGN, at.x, at.y,
                               0, window_, nullptr);
  // An empty message after the menu makes the owner window's thread turn over once more, which a
  // notification-area menu needs to close properly the next time.
  PostMessageW(window_, WM_NULL, 0, 0);
  if (chosen) Choose(chosen);
}

void TrayMenu::Choose(UINT item) {
  switch (item) {
    case kAbout:
      if (onAbout) onAbout(window_);
      break;
    case kAlwaysOnTop:
      ToggleMenuTopMost();
      break;
    case kHide:
      ShowWindow(mainWindow_, SW_HIDE);
      break;
    case kRestore:
      ShowWindow(mainWindow_, SW_SHOW);
      break;
    case kExit:
      if (onExit) onExit();
      break;
    default:
      break;  // the prayer items only show the times
  }
}

void TrayMenu::FillPrayerSubmenu() {
  // Without a source of times the strings stay empty and the captions show the prefixes alone.
  std::array<std::wstring, 5> times;
  if (prayerTimes) times = prayerTimes();
  for (UINT i = 0; i < 5; ++i) {
    std::wstring caption = kTrayPrayerPrefixes[i] + times[i];
    // The identifier is passed again as the new one, since the call replaces the whole item.
    ModifyMenuW(prayerMenu_, kPrayerFirst + i, MF_BYCOMMAND | MF_STRING, kPrayerFirst + i, caption.c_str());
  }
}

void TrayMenu::ToggleMenuTopMost() {
  // The present tick decides the new state: a ticked item takes the main window out of the topmost
  // ones and loses its tick.
  bool checked = (GetMenuState(menu_, kAlwaysOnTop, MF_BYCOMMAND) & MF_CHECKED) != 0;
  tovimo::ui::SetTopMost(mainWindow_, !checked);
  CheckMenuItem(menu_, kAlwaysOnTop, MF_BYCOMMAND | (checked ? MF_UNCHECKED : MF_CHECKED));
}

LRESULT CALLBACK TrayMenu::WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  } else if (msg == WM_INITMENUPOPUP) {
    auto* self = reinterpret_cast<TrayMenu*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    // The message comes for the main menu too, so the handle is compared to fill the times only
    // when the submenu opens.
    if (self && reinterpret_cast<HMENU>(wParam) == self->prayerMenu_) self->FillPrayerSubmenu();
    return 0;
  }
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

}  // namespace shell
