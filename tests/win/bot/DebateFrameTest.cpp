#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "bot/BotTexts.h"
#include "bot/DebateFrame.h"
#include "bridge/client/RoomState.h"
#include "ui/Form.h"
#include "ui/Timer.h"

using bot::DebateTime;

namespace {

class DebateFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(main.Create({.caption = L"Form1", .bounds = {0, 0, 600, 300}, .rightToLeft = true}));
    ASSERT_TRUE(frame.Create(main.hwnd(), {10, 10, 440, 150}));
    room.RoomTitle = L"Debate room";
    room.RoomAttached = true;
  }

  void SetTime(const wchar_t* hours, const wchar_t* minutes, const wchar_t* seconds) {
    frame.DebateHours.SetText(hours);
    frame.DebateMinutes.SetText(minutes);
    frame.DebateSeconds.SetText(seconds);
  }

  std::wstring Shown() const {
    DebateTime t = frame.Time();
    return t.hours + L":" + t.minutes + L":" + t.seconds;
  }

  // The message box a click shows, read and closed as the user would: its text, or nothing when none came.
  std::wstring MessageOf(const std::function<void()>& click) {
    std::wstring text;
    tovimo::ui::Timer closer;
    closer.onTick = [&] {
      EnumThreadWindows(GetCurrentThreadId(), [](HWND window, LPARAM found) -> BOOL {
        wchar_t className[16] = {};
        GetClassNameW(window, className, 16);
        if (std::wstring(className) != L"#32770" || !IsWindowVisible(window)) return TRUE;
        wchar_t message[256] = {};
        GetDlgItemTextW(window, 0xFFFF, message, 256);  // the box's static text
        *reinterpret_cast<std::wstring*>(found) = message;
        PostMessageW(window, WM_COMMAND, IDOK, 0);
        return FALSE;
      }, reinterpret_cast<LPARAM>(&text));
    };
    closer.SetInterval(100);
    closer.SetEnabled(true);
    click();
    return text;
  }

  bridge::RoomState room;
  std::vector<std::wstring> posted;
  tovimo::ui::Form main;
  bot::DebateFrame frame{{room, [this](const std::wstring& name, const DebateTime& t) {
                               posted.push_back(name + L" " + t.hours + L":" + t.minutes + L":" + t.seconds);
                             }}};
};

TEST_F(DebateFrameTest, StartsAtTheDesignValuesAndFormatsTypedNumbers) {
  EXPECT_EQ(frame.DebaterName.Text(), L"Ulvane");
  EXPECT_EQ(Shown(), L"00:00:00");
  EXPECT_EQ(frame.DebatePostInterval.Text(), L"30");
  EXPECT_FALSE(frame.DebateTimer.Enabled());
  SetTime(L"5", L"5.6", L"-3");
  EXPECT_EQ(Shown(), L"05:06:-03");
}

TEST_F(DebateFrameTest, WithoutARoomStartDoesNothingAndAtZeroItAsksForTheTime) {
  room.RoomAttached = false;
  SetTime(L"00", L"01", L"00");
  EXPECT_EQ(MessageOf([&] { frame.StartDebateTimer(); }), L"");
  EXPECT_FALSE(frame.DebateTimer.Enabled());
  room.RoomAttached = true;
  SetTime(L"00", L"00", L"00");
  EXPECT_EQ(MessageOf([&] { frame.StartDebateTimer(); }), bot::kEnterTimeMessage);
  EXPECT_FALSE(frame.DebateTimer.Enabled());
  EXPECT_TRUE(frame.xpButton32.Enabled());
  EXPECT_TRUE(frame.DebateSeconds.Enabled());
}

TEST_F(DebateFrameTest, CountsDownPausesResumesAndStopsKeepingTheHours) {
  SetTime(L"01", L"00", L"01");
  frame.StartDebateTimer();
  EXPECT_TRUE(frame.DebateTimer.Enabled());
  EXPECT_FALSE(frame.xpButton32.Enabled());
  EXPECT_TRUE(frame.xpButton33.Enabled());
  EXPECT_FALSE(frame.DebateSeconds.Enabled());
  EXPECT_FALSE(frame.DebateMinutes.Enabled());
  EXPECT_TRUE(frame.DebateHours.Enabled());
  frame.TickDebateTimer();
  EXPECT_EQ(Shown(), L"01:00:00");
  frame.TickDebateTimer();
  EXPECT_EQ(Shown(), L"00:59:59");

  frame.PauseDebateTimer();
  EXPECT_FALSE(frame.DebateTimer.Enabled());
  EXPECT_TRUE(frame.xpButton32.Enabled());
  EXPECT_FALSE(frame.xpButton33.Enabled());
  EXPECT_FALSE(frame.DebateSeconds.Enabled());  // paused: the boxes stay as they were
  frame.StartDebateTimer();
  EXPECT_TRUE(frame.DebateTimer.Enabled());

  frame.DebateHours.SetText(L"2");
  frame.StopDebateTimer();
  EXPECT_EQ(Shown(), L"02:00:00");
  EXPECT_FALSE(frame.DebateTimer.Enabled());
  EXPECT_TRUE(frame.xpButton32.Enabled());
  EXPECT_TRUE(frame.DebateSeconds.Enabled());
  EXPECT_TRUE(frame.DebateMinutes.Enabled());
}

TEST_F(DebateFrameTest, TheTimerCountsEverySecondAndStopsTheTickAfterZero) {
  SetTime(L"00", L"00", L"02");
  frame.StartDebateTimer();
  MSG msg;
  for (DWORD start = GetTickCount(); GetTickCount() - start < 4500;) {
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    Sleep(20);
  }
  EXPECT_EQ(Shown(), L"00:00:00");
  EXPECT_FALSE(frame.DebateTimer.Enabled());
  EXPECT_TRUE(frame.xpButton32.Enabled());
  EXPECT_FALSE(frame.xpButton33.Enabled());
  EXPECT_FALSE(frame.DebateSeconds.Enabled());  // until stopped
}

TEST_F(DebateFrameTest, NegativeTimeCountsOnAndPostNowPostsTheShownTime) {
  SetTime(L"00", L"00", L"-01");
  frame.StartDebateTimer();
  frame.TickDebateTimer();
  EXPECT_EQ(Shown(), L"00:00:-02");
  EXPECT_TRUE(frame.DebateTimer.Enabled());
  frame.DebaterName.SetText(L"Zaid");
  SendMessageW(frame.xpButton34.hwnd(), BM_CLICK, 0, 0);
  EXPECT_EQ(posted, std::vector<std::wstring>{L"Zaid 00:00:-02"});
}

}  // namespace
