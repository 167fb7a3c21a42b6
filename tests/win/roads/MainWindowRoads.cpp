// The main window's own roads: the tray icon and the room section's "Voice" option.
#include "RoadFixture.h"
#include "bridge/client/ClientTexts.h"
#include "bridge/client/RoomList.h"
#include "shell/RoomTexts.h"
#include "shell/ShellTexts.h"
#include "ui/ProgramIcon.h"

namespace roads {
namespace {

class MainWindowRoads : public RoadTest {
 protected:
  // What the shell does on a mouse action over the icon: the icon's callback message to the icon's window.
  void MouseOnTrayIcon(UINT mouseMessage) {
    ASSERT_FALSE(trayCalls.empty());
    const NOTIFYICONDATAW& icon = trayCalls.front().data;
    SendMessageW(icon.hWnd, icon.uCallbackMessage, icon.uID, mouseMessage);
    Pump(0);
  }
};

TEST_F(MainWindowRoads, TheTrayIconHasNoTooltipAndAClickOnItBringsTheHiddenWindowBack) {
  Start();
  ASSERT_FALSE(trayCalls.empty());
  EXPECT_EQ(trayCalls.front().message, static_cast<DWORD>(NIM_ADD));
  EXPECT_EQ(trayCalls.front().data.uFlags & NIF_TIP, 0u) << "the program's icon carries no tooltip";
  EXPECT_TRUE(trayCalls.front().data.uFlags & NIF_ICON);
  // The program's own icon, from its resources, in the tray and on the main window.
  HICON own = tovimo::ui::ProgramIcon(true);
  ASSERT_NE(own, nullptr);
  EXPECT_NE(own, LoadIconW(nullptr, IDI_APPLICATION)) << "the program's file carries no icon of its own";
  EXPECT_EQ(trayCalls.front().data.hIcon, own);
  EXPECT_EQ(reinterpret_cast<HICON>(GetClassLongPtrW(main().hwnd(), GCLP_HICONSM)), own);

  HWND hide = FindWindowExW(main().hwnd(), nullptr, L"Button", shell::kHideToTrayCaption);
  ASSERT_NE(hide, nullptr);
  Click(hide);
  EXPECT_FALSE(IsWindowVisible(main().hwnd()));
  MouseOnTrayIcon(WM_LBUTTONUP);
  EXPECT_TRUE(IsWindowVisible(main().hwnd()));

  // A double click is the platform's release, double click, release: the window is shown, nothing more.
  Click(hide);
  const std::size_t calls = trayCalls.size();
  for (UINT message : {WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}) MouseOnTrayIcon(message);
  EXPECT_TRUE(IsWindowVisible(main().hwnd()));
  EXPECT_EQ(trayCalls.size(), calls);
  EXPECT_EQ(ShownDialog(), nullptr);
}

TEST_F(MainWindowRoads, TheVoiceOptionChoosesWhichKindOfRoomTheSearchByTitleFinds) {
  const std::wstring voice = OpenRoom(L"Kind", bridge::kVoiceRoomSuffix);
  const std::wstring text = OpenRoom(L"Kind", bridge::kTextGroupSuffix);
  Start();
  auto& rooms = main().roomControls;
  HWND option = roomSection().VoiceRoomsOption.OptionHwnd(0);
  wchar_t caption[16] = {};
  GetWindowTextW(option, caption, 16);
  EXPECT_STREQ(caption, shell::kVoiceRoomsCaption);
  EXPECT_EQ(bridge::GetWindowTitle(rooms.FindRoomByTitleSuffix().window), text);
  Click(option);
  EXPECT_TRUE(roomSection().VoiceRoomsOption.Value(0));
  EXPECT_EQ(bridge::GetWindowTitle(rooms.FindRoomByTitleSuffix().window), voice);
}

}  // namespace
}  // namespace roads
