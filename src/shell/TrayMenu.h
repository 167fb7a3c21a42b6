#pragma once
// The tray menu: a hidden window that only holds the menu popped up from the tray icon.
#include <windows.h>

#include <array>
#include <functional>
#include <string>

namespace shell {

class TrayMenu {
 public:
  enum Item : UINT { kAbout = 100, kAlwaysOnTop, kHide, kRestore, kExit, kPrayerFirst = 110 };

  // `mainWindow` is the window that "always on top", hide and restore act on.
  explicit TrayMenu(HWND mainWindow);
  ~TrayMenu();
  TrayMenu(const TrayMenu&) = delete;
  TrayMenu& operator=(const TrayMenu&) = delete;

  // Pops the menu up at the pointer and runs the chosen item.
  void Popup();
  // Runs an item as its choice from the menu does.
  void Choose(UINT item);
  // Writes the prayer submenu's captions from the current times (run whenever the submenu opens).
  void FillPrayerSubmenu();
  void ToggleMenuTopMost();

  HWND hwnd() const { return window_; }
  HMENU Menu() const { return menu_; }
  HMENU PrayerSubmenu() const { return prayerMenu_; }

  // The five times in menu order: Fajr, Dhuhr, Asr, Maghrib, Isha.
  std::function<std::array<std::wstring, 5>()> prayerTimes;
  std::function<void(HWND owner)> onAbout;
  std::function<void()> onExit;

 private:
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

  HWND mainWindow_;
  HWND window_ = nullptr;
  HMENU menu_ = nullptr;
  HMENU prayerMenu_ = nullptr;
};

}  // namespace shell
