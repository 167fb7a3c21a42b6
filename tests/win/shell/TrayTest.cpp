/*
 * Drives a tray icon and its popup menu without a person at the mouse. The icon tests swap the
 * icon's notify hook for a recorder, so what would reach the Windows shell lands in a vector that
 * the checks read, and mouse input is sent straight to the icon's window. The menu tests act on a
 * real top-level window made afresh for each test, choose items by identifier and then ask Windows
 * for the window's state and the menu's text.
 */
#include <gtest/gtest.h>

#include <vector>

#include "shell/ShellTexts.h"
#include "shell/TrayIcon.h"
#include "shell/TrayMenu.h"

namespace shell {
namespace {

struct NotifyCall {
  DWORD message;
  UINT id;
  UINT flags;
  std::wstring tip;
};

// The recorder holds calls by reference and the icon still notifies while it is being destroyed,
// so the vector must be declared before the icon. The tip is copied out because data is only
// borrowed for the call.
void Watch(TrayIcon& trayIcon, std::vector<NotifyCall>& calls) {
  trayIcon.notify = [&calls](DWORD message, NOTIFYICONDATAW* data) {
    calls.push_back({message, data->uID, data->uFlags, data->szTip});
    return TRUE;
  };
}

TEST(TrayIcon, AddsOnceRemovesOnceAndTakesANewIdentifierEachTime) {
  std::vector<NotifyCall> calls;
  {
    TrayIcon trayIcon;
    Watch(trayIcon, calls);
    trayIcon.SetIcon(LoadIconW(nullptr, IDI_APPLICATION));
    // Hiding an icon that was never shown and showing it twice must send nothing extra: three
    // SetVisible calls, one NIM_ADD.
    trayIcon.SetVisible(false);
    trayIcon.SetVisible(true);
    trayIcon.SetVisible(true);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].message, static_cast<DWORD>(NIM_ADD));
    // No tooltip has been set yet, so NIF_TIP is absent.
    EXPECT_EQ(calls[0].flags, static_cast<UINT>(NIF_MESSAGE | NIF_ICON));
    EXPECT_GE(calls[0].id, 1u);
    EXPECT_LE(calls[0].id, 65535u);
    trayIcon.SetVisible(false);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].message, static_cast<DWORD>(NIM_DELETE));
    EXPECT_EQ(calls[1].id, calls[0].id);
    std::srand(7);
    std::vector<UINT> ids;
    for (int i = 0; i < 4; ++i) {
      trayIcon.SetVisible(true);
      ids.push_back(trayIcon.Identifier());
      trayIcon.SetVisible(false);
    }
    // Fails only when the four identifiers are equal, so a chance repeat among them passes.
    EXPECT_FALSE(ids[0] == ids[1] && ids[1] == ids[2] && ids[2] == ids[3]);
    trayIcon.SetVisible(true);
    // Drops the add just recorded, leaving only what the destructor sends.
    calls.clear();
  }
  ASSERT_EQ(calls.size(), 1u);  // destroyed while shown: the icon goes with it
  EXPECT_EQ(calls[0].message, static_cast<DWORD>(NIM_DELETE));
}

TEST(TrayIcon, NoIconHidesAndLongTooltipsAreCut) {
  std::vector<NotifyCall> calls;
  TrayIcon trayIcon;
  Watch(trayIcon, calls);
  trayIcon.SetIcon(LoadIconW(nullptr, IDI_APPLICATION));
  trayIcon.SetVisible(true);
  trayIcon.SetIcon(nullptr);
  EXPECT_FALSE(trayIcon.Visible());
  EXPECT_EQ(calls.back().message, static_cast<DWORD>(NIM_DELETE));

  trayIcon.SetToolTipText(L"  " + std::wstring(80, L'x') + L"  ");
  EXPECT_EQ(trayIcon.ToolTipText(), std::wstring(80, L'x'));
  // The property keeps 80 characters once the spaces around them are trimmed, while the shell is
  // handed the first 63.
  EXPECT_EQ(calls.back().tip, std::wstring(63, L'x'));
}

TEST(TrayIcon, MouseActionsOnTheIconRaiseTheirEvents) {
  TrayIcon trayIcon;
  std::vector<std::string> events;
  trayIcon.onClick = [&] { events.push_back("click"); };
  trayIcon.onDoubleClick = [&] { events.push_back("double"); };
  trayIcon.onMouseUp = [&](int button) { events.push_back("up" + std::to_string(button)); };
  trayIcon.onMouseMove = [&] { events.push_back("move"); };
  // A double click arrives as down, up, double click, up. The left button must give click, double,
  // click and no onMouseUp, while the right release gives onMouseUp with 2.
  for (UINT m : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP, WM_RBUTTONUP, WM_MOUSEMOVE})
    SendMessageW(trayIcon.hwnd(), TrayIcon::kCallbackMessage, 0, m);
  EXPECT_EQ(events, (std::vector<std::string>{"click", "double", "click", "up2", "move"}));
}

class TrayMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    main_ = CreateWindowExW(0, L"STATIC", L"main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200, 100, nullptr,
                            nullptr, nullptr, nullptr);
  }
  void TearDown() override { DestroyWindow(main_); }
  bool TopMost() const { return (GetWindowLongPtrW(main_, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }
  HWND main_ = nullptr;
};

TEST_F(TrayMenuTest, AlwaysOnTopTogglesTheWindowAndTheCheck) {
  TrayMenu menu(main_);
  // GetMenuState returns -1 for an item that does not exist, which has the MF_CHECKED bit set, so
  // a missing item would read as checked and fail the first expectation.
  auto checked = [&] { return (GetMenuState(menu.Menu(), TrayMenu::kAlwaysOnTop, MF_BYCOMMAND) & MF_CHECKED) != 0; };
  EXPECT_FALSE(checked());
  RECT before{};
  GetWindowRect(main_, &before);
  menu.Choose(TrayMenu::kAlwaysOnTop);
  EXPECT_TRUE(TopMost());
  EXPECT_TRUE(checked());
  menu.Choose(TrayMenu::kAlwaysOnTop);
  EXPECT_FALSE(TopMost());
  EXPECT_FALSE(checked());
  RECT after{};
  GetWindowRect(main_, &after);
  // Changing the topmost state must neither move nor resize the window.
  EXPECT_TRUE(EqualRect(&before, &after));
}

TEST_F(TrayMenuTest, HideRestoreExitAndAbout) {
  TrayMenu menu(main_);
  bool exited = false;
  HWND aboutOwner = nullptr;
  menu.onExit = [&] { exited = true; };
  menu.onAbout = [&](HWND owner) { aboutOwner = owner; };
  menu.Choose(TrayMenu::kHide);
  EXPECT_FALSE(IsWindowVisible(main_));
  menu.Choose(TrayMenu::kRestore);
  EXPECT_TRUE(IsWindowVisible(main_));
  menu.Choose(TrayMenu::kAbout);
  // The dialog's owner is the menu's own window, not main_, which may be hidden.
  EXPECT_EQ(aboutOwner, menu.hwnd());
  menu.Choose(TrayMenu::kExit);
  EXPECT_TRUE(exited);
}

TEST_F(TrayMenuTest, PrayerSubmenuShowsTheCurrentTimes) {
  TrayMenu menu(main_);
  auto caption = [&](int i) {
    wchar_t text[128] = {};
    GetMenuStringW(menu.PrayerSubmenu(), TrayMenu::kPrayerFirst + i, text, 128, MF_BYCOMMAND);
    return std::wstring(text);
  };
  // With no prayerTimes source set, the captions are the bare prefixes.
  menu.FillPrayerSubmenu();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(caption(i), kTrayPrayerPrefixes[i]);
  menu.prayerTimes = [] { return std::array<std::wstring, 5>{L"04:10", L"11:55", L"15:20", L"18:01", L"19:30"}; };
  // Windows sends this message just before a submenu opens. Sending it by hand shows that the
  // times are fetched at that moment, so the first caption becomes its prefix followed by 04:10.
  SendMessageW(menu.hwnd(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu.PrayerSubmenu()), 1);
  EXPECT_EQ(caption(0), std::wstring(kTrayPrayerPrefixes[0]) + L"04:10");
  EXPECT_EQ(caption(4), std::wstring(kTrayPrayerPrefixes[4]) + L"19:30");
}

}  // namespace
}  // namespace shell
