#pragma once
// A user road: the main window built by BuildMainWindow, as the program builds it, with only the world
// outside replaced (the chat-client stand-in in its own process, stand-in players, a tray that records, a
// settings store in memory, a program folder holding a copy of the fixture database). The test then works
// the window only through its controls (UserActions.h) and checks what the person sees or what the room
// received.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UserActions.h"
#include "channel/FakeClientProcess.h"
#include "support/StandInMediaPlayer.h"
#include "shell/MainWindowBuild.h"
#include "support/controls/RoomSectionControls.h"
#include "settings/MemorySettingsStore.h"
#include "ui/DelayClock.h"

namespace roads {

class RoadTest : public testing::Test {
 protected:
  // One stand-in and one program folder per test program: the text database opens once per run, so what a
  // road writes into it (a collection deleted, a text saved) the program's later roads find.
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;

  // Opens a room in the stand-in, starts the main window and chooses that room in RoomChooser; the room's
  // records are then cleared, so the signature post is not among them. Returns the room's title. The room's
  // history holds historyLines lines when it is chosen.
  std::wstring StartInRoom(const std::wstring& name = L"Road", int historyLines = 0);
  // Starts the main window without choosing a room (rooms opened before are listed in RoomChooser).
  void Start();
  // Opens a room in the stand-in: "<name> <process id> Voice Room" (or the given suffix), closed at the end.
  std::wstring OpenRoom(const std::wstring& name, const wchar_t* suffix = L" Voice Room");
  // Clicks the feature tab with this caption, as the person does to see its page.
  void ShowTab(const std::wstring& caption);

  // The posts the stand-in's rooms received, once at least count of them have arrived (or after 10 s).
  std::vector<fakeclient::PostRecord> WaitForPosts(std::size_t count);
  // The commands the stand-in handled, once at least count of them have arrived (or after 10 s).
  std::vector<fakeclient::CommandRecord> WaitForCommands(std::size_t count);

  static std::wstring ProgramFolder() { return programFolder_; }

  fakeclient::FakeClientProcess& client = *client_;
  settings::MemorySettingsStore store;
  std::unique_ptr<shell::MainWindow> form;
  shell::MainWindow& main() { return *form; }
  support::RoomSectionControls roomSection() { return support::RoomSectionControls{main().roomControls}; }
  // Owned by the main window; valid while it exists.
  media::StandInMediaPlayer* recitationPlayer = nullptr;
  media::StandInMediaPlayer* preloadPlayer = nullptr;
  media::StandInMediaPlayer* adhanPlayer = nullptr;
  // MediaPlayer: the media tab's playlist and live streams.
  media::StandInMediaPlayer* mediaPlayer = nullptr;
  // A road that plays through the platform's player on a recording MCI sender gives it here before Start();
  // mediaPlayer then stays null.
  std::unique_ptr<media::MediaPlayer> platformMediaPlayer;
  // The live TV window's player; its web panes and the main window's are FakeWebViews.
  media::StandInMediaPlayer* tvWindowPlayer = nullptr;
  // The local date and time the prayer clock reads; set it before Start(). When empty, a winter morning from
  // 10:00 that moves on with the road's own time: hours from every prayer of the default city, so an alarm of
  // the real day never posts into a road that is not about prayers.
  prayer::LocalTimeSource localTime;
  // Every call the tray made to the shell, with the icon's data as it was sent.
  struct TrayCall {
    DWORD message;
    NOTIFYICONDATAW data;
  };
  std::vector<TrayCall> trayCalls;
  // A road that waits long (timed posts, the rotation's pauses) puts its own clock here before Start().
  tovimo::ui::DelayClock* delayClock = nullptr;

 private:
  static inline std::unique_ptr<fakeclient::FakeClientProcess> client_;
  static inline std::wstring programFolder_;
  std::vector<std::wstring> opened_;
};

}  // namespace roads
