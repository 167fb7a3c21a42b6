// The debate countdown on the prayer page, connected as the main window connects it: its "post now" goes to
// the room through the bot.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "bot/BotPanel.h"
#include "bot/BotTexts.h"
#include "bot/DebateFrame.h"
#include "shell/connect/FeatureConnections.h"
#include "support/FixtureStandInTest.h"
#include "support/controls/DebateFrameControls.h"
#include "ui/Timer.h"

using bot::DebateTime;

namespace {

// The bot and the frame are plain members here, built with the test object; their windows come
// into being only in SetUp, once the main window is there.
class DebateFrameTest : public FixtureStandInTest {
 protected:
  DebateFrameTest() : FixtureStandInTest("debate-") {}

  void SetUp() override {
    FixtureStandInTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(window.Create({0, 0, 600, 300}, false));
    ASSERT_TRUE(bot.Create(window.main.hwnd(), {0, 0, 580, 280}));
    // The bot is connected and put into the parts before the tests use the frame, whose "post now"
    // goes through it.
    bot.Connect(shell::BotContextOf(window.parts));
    window.parts.features.bot = &bot;
    ASSERT_TRUE(frame.Create(window.main.hwnd(), {10, 10, 440, 150}));
    window.parts.features.debate = &frame;
    OpenAttachedRoom(L"Debate");
  }

  // The parts point to members of this class, which are destroyed before the base's window, so the
  // pointers are cleared while both still exist.
  void TearDown() override { window.parts.features = {}; }

  support::DebateFrameControls controls() { return support::DebateFrameControls(frame); }

  void SetTime(const wchar_t* hours, const wchar_t* minutes, const wchar_t* seconds) {
    controls().DebateHours.SetText(hours);
    controls().DebateMinutes.SetText(minutes);
    controls().DebateSeconds.SetText(seconds);
  }

  // Gives the time as the frame reports it, for example "05:06:-03", so tests compare the
  // formatted text and not numbers.
  std::wstring Shown() const {
    DebateTime t = frame.Time();
    return t.hours + L":" + t.minutes + L":" + t.seconds;
  }

  // The message box a click shows, read and closed as the user would: its text, or nothing when none came.
  std::wstring MessageOf(const std::function<void()>& click) {
    std::wstring text;
    // A message box keeps the click from returning until it is closed. The timer is therefore
    // started beforehand, and its ticks arrive through the box's own message loop.
    tovimo::ui::Timer closer;
    closer.onTick = [&] {
      EnumThreadWindows(GetCurrentThreadId(), [](HWND window, LPARAM found) CALLBACK -> BOOL {
        wchar_t className[16] = {};
        GetClassNameW(window, className, 16);
        // #32770 is the window class of Windows dialogs, message boxes among them. TRUE goes on to
        // the thread's next window, FALSE ends the search.
        if (std::wstring(className) != L"#32770" || !IsWindowVisible(window)) return TRUE;
        wchar_t message[256] = {};
        GetDlgItemTextW(window, 0xFFFF, message, 256);  // the box's static text
        *reinterpret_cast<std::wstring*>(found) = message;
        // Posted and not sent, so the box closes only after this callback has returned.
        PostMessageW(window, WM_COMMAND, IDOK, 0);
        return FALSE;
      }, reinterpret_cast<LPARAM>(&text));
    };
    closer.SetInterval(100);
    closer.SetEnabled(true);
    // When no box appears the click returns at once, no tick has run and the text stays empty.
    click();
    return text;
  }

  bridge::RoomState& room = state;
  bot::BotPanel bot;
  // The context is taken while the test object is built, before SetUp puts the bot into the parts.
  bot::DebateFrame frame{shell::DebateContextOf(window.parts)};
};

TEST_F(DebateFrameTest, StartsAtTheDesignValuesAndFormatsTypedNumbers) {
  EXPECT_EQ(controls().DebaterName.Text(), L"Ulvane");
  EXPECT_EQ(Shown(), L"00:00:00");
  EXPECT_EQ(controls().DebatePostInterval.Text(), L"30");
  EXPECT_FALSE(controls().DebateTimer.Enabled());
  // One digit is padded to two, 5.6 is rounded to 06, and a minus sign stays in front of the
  // padded digits.
  SetTime(L"5", L"5.6", L"-3");
  EXPECT_EQ(Shown(), L"05:06:-03");
}

TEST_F(DebateFrameTest, WithoutARoomStartDoesNothingAndAtZeroItAsksForTheTime) {
  room.RoomAttached = false;
  SetTime(L"00", L"01", L"00");
  // Without a room the start is silent, even though the time typed is a valid one.
  EXPECT_EQ(MessageOf([&] { frame.StartDebateTimer(); }), L"");
  EXPECT_FALSE(controls().DebateTimer.Enabled());
  room.RoomAttached = true;
  SetTime(L"00", L"00", L"00");
  EXPECT_EQ(MessageOf([&] { frame.StartDebateTimer(); }), bot::kEnterTimeMessage);
  EXPECT_FALSE(controls().DebateTimer.Enabled());
  // A refused start must leave the button and the boxes usable, so that the time can be typed and
  // the start tried again.
  EXPECT_TRUE(controls().StartDebateButton.Enabled());
  EXPECT_TRUE(controls().DebateSeconds.Enabled());
}

TEST_F(DebateFrameTest, CountsDownPausesResumesAndStopsKeepingTheHours) {
  SetTime(L"01", L"00", L"01");
  frame.StartDebateTimer();
  EXPECT_TRUE(controls().DebateTimer.Enabled());
  EXPECT_FALSE(controls().StartDebateButton.Enabled());
  EXPECT_TRUE(controls().PauseDebateButton.Enabled());
  EXPECT_FALSE(controls().DebateSeconds.Enabled());
  EXPECT_FALSE(controls().DebateMinutes.Enabled());
  // Hours stay open to typing while the countdown runs; the test uses that further down.
  EXPECT_TRUE(controls().DebateHours.Enabled());
  // The tick is called directly, so the steps do not depend on real time. The second one has to
  // borrow from the hours: 01:00:00 becomes 00:59:59.
  frame.TickDebateTimer();
  EXPECT_EQ(Shown(), L"01:00:00");
  frame.TickDebateTimer();
  EXPECT_EQ(Shown(), L"00:59:59");

  frame.PauseDebateTimer();
  EXPECT_FALSE(controls().DebateTimer.Enabled());
  EXPECT_TRUE(controls().StartDebateButton.Enabled());
  EXPECT_FALSE(controls().PauseDebateButton.Enabled());
  EXPECT_FALSE(controls().DebateSeconds.Enabled());  // paused: the boxes stay as they were
  frame.StartDebateTimer();
  EXPECT_TRUE(controls().DebateTimer.Enabled());

  controls().DebateHours.SetText(L"2");
  // Stopping clears minutes and seconds but keeps the hours, here the 2 just typed, shown as 02.
  frame.StopDebateTimer();
  EXPECT_EQ(Shown(), L"02:00:00");
  EXPECT_FALSE(controls().DebateTimer.Enabled());
  EXPECT_TRUE(controls().StartDebateButton.Enabled());
  EXPECT_TRUE(controls().DebateSeconds.Enabled());
  EXPECT_TRUE(controls().DebateMinutes.Enabled());
}

TEST_F(DebateFrameTest, TheTimerCountsEverySecondAndStopsTheTickAfterZero) {
  SetTime(L"00", L"00", L"02");
  frame.StartDebateTimer();
  MSG msg;
  // Two ticks bring the time to zero and a third stops the timer, so about three seconds are
  // needed and 4.5 leave room. The unsigned difference stays right when the tick count wraps
  // around.
  for (DWORD start = GetTickCount(); GetTickCount() - start < 4500;) {
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    Sleep(20);
  }
  EXPECT_EQ(Shown(), L"00:00:00");
  EXPECT_FALSE(controls().DebateTimer.Enabled());
  EXPECT_TRUE(controls().StartDebateButton.Enabled());
  EXPECT_FALSE(controls().PauseDebateButton.Enabled());
  EXPECT_FALSE(controls().DebateSeconds.Enabled());  // until stopped
}

TEST_F(DebateFrameTest, NegativeTimeCountsOnAndPostNowPostsTheShownTime) {
  SetTime(L"00", L"00", L"-01");
  frame.StartDebateTimer();
  frame.TickDebateTimer();
  // Only a time of exactly zero ends the countdown; below zero it goes on, from -01 to -02.
  EXPECT_EQ(Shown(), L"00:00:-02");
  EXPECT_TRUE(controls().DebateTimer.Enabled());
  controls().DebaterName.SetText(L"Zaid");
  // SendMessageW returns after the button has handled the click, so the post can be read right
  // away.
  SendMessageW(controls().PostRemainingTimeButton.hwnd(), BM_CLICK, 0, 0);
  // One post: the name and the shown time, as the bot puts them in the room.
  const auto posts = client.Posts();
  ASSERT_EQ(posts.size(), 1u);
  // Only the middle of the post is compared, the part that carries the name and the time.
  EXPECT_NE(posts[0].text.find(L"[Zaid]---[00:00:-02]"), std::wstring::npos) << posts[0].text;
}

}  // namespace
