/*
 * Checks that the player opens and controls its media without holding up the thread that calls it.
 * Most tests give it a recording sender, which notes each command and runs onCommand inside the
 * send, where a test can block the device's thread on an event. While it is blocked they call the
 * player from their own thread, then release it and compare the commands or the answers. The end
 * of an open is reported through onLoaded, so a test has to dispatch its thread's messages after
 * SetUrl to learn of it.
 */
#include "media/MciMediaPlayer.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <string>
#include <gtest/gtest.h>

#include "support/RecordingMciSender.h"

namespace media {
namespace {

using ::testing::ElementsAre;

// Runs this thread's window events until the player has opened or failed to open its address (10 s at most);
// returns how often it said so.
int WaitUntilLoaded(MciMediaPlayer& player) {
  int loads = 0;
  player.onLoaded = [&] { ++loads; };
  // The unsigned difference stays right even when the tick count wraps around.
  for (DWORD start = GetTickCount(); loads == 0 && GetTickCount() - start < 10000;) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    // Sleeps until a message arrives, but 50 ms at most, so the time limit is still checked on a
    // quiet thread.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
  }
  // The callback refers to the local counter, so it has to be removed before this function
  // returns.
  player.onLoaded = nullptr;
  return loads;
}

TEST(MciMediaPlayerTest, AnAddressThatDoesNotLoadLeavesThePlayerUsable) {
  MciMediaPlayer player;
  // A path that does not exist, a name whose quote would end the quoted part of an open command
  // and add an alias of its own, and an empty address.
  for (const wchar_t* url : {L"Z:\\no\\such\\verse.mp3", L"a\" alias other", L""}) {
    player.SetUrl(url);
    // Waiting is only of use for an address that is handed to the device; for the others it would
    // run out the 10 seconds.
    if (MciDevice::Opens(url)) WaitUntilLoaded(player);
    EXPECT_EQ(player.Url(), url);
    EXPECT_EQ(player.State(), PlayState::Undefined) << url;
    EXPECT_EQ(player.Position(), 0.0);
    EXPECT_EQ(player.Duration(), 0.0);
  }
}

TEST(MciMediaPlayerTest, VolumeIsKeptWithinItsRangeAcrossAddresses) {
  MciMediaPlayer player;
  // Values outside 0 to 100 go to the nearer end: 140 becomes 100 and -1 becomes 0. A new address
  // keeps the volume.
  player.SetVolume(140);
  EXPECT_EQ(player.Volume(), 100);
  player.SetVolume(-1);
  EXPECT_EQ(player.Volume(), 0);
  player.SetVolume(30);
  player.SetUrl(L"Z:\\no\\such\\verse.mp3");
  EXPECT_EQ(player.Volume(), 30);
}

TEST(MciMediaPlayerTest, TwoPlayersAreIndependent) {
  MciMediaPlayer first, second;
  first.SetVolume(0);
  second.SetVolume(100);
  EXPECT_EQ(first.Volume(), 0);
  EXPECT_EQ(second.Volume(), 100);
}

// A sender whose opens wait until the test lets them go (10 s at most), as an address that does not answer.
class HeldOpens : public testing::Test {
 protected:
  void SetUp() override {
    // Runs on the device's thread. Commands other than an open pass straight through, so only
    // opening is held up.
    sender.onCommand = [this](const std::wstring& command) {
      if (command.rfind(L"open ", 0) != 0) return;
      // Set before the wait, so a test can tell that the open has begun and is being held.
      SetEvent(opening);
      WaitForSingleObject(release, 10000);
    };
  }
  void TearDown() override {
    CloseHandle(opening);
    CloseHandle(release);
  }

  RecordingMciSender sender;
  // Both events are manual-reset: once release is set it stays set, and later opens in the same
  // test pass without waiting.
  HANDLE opening = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HANDLE release = CreateEventW(nullptr, TRUE, FALSE, nullptr);
};

constexpr wchar_t kRadio[] = L"http://radio.local/live";
// The open command up to the alias, which the player picks. Tests cut the alias off the first
// recorded command at std::size - 1, as the array's size counts the terminator.
constexpr wchar_t kOpenRadio[] = L"open \"http://radio.local/live\" type mpegvideo alias ";

// The timer of this thread that lets the open go on its tenth tick: it ticks only while this thread runs.
HANDLE releaseOnTick = nullptr;
int ticks = 0;
void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
  // At 50 ms a tick, the open is let go after about half a second, and only if this thread keeps
  // dispatching messages.
  if (++ticks == 10) SetEvent(releaseOnTick);
}

TEST_F(HeldOpens, AnOpenThatDoesNotAnswerLeavesTheThreadRunningAndItsErrorComesLater) {
  MciMediaPlayer player(sender);
  bool released = false;
  // Replaces the fixture's handler to record whether the event ended the wait or the 10 seconds
  // ran out.
  sender.onCommand = [&](const std::wstring& command) {
    if (command.rfind(L"open ", 0) == 0) released = WaitForSingleObject(release, 10000) == WAIT_OBJECT_0;
  };
  sender.refuseOthers = 263;
  releaseOnTick = release;
  // The counter is a global, so it is reset before the timer starts.
  ticks = 0;
  const UINT_PTR timer = SetTimer(nullptr, 0, 50, &Tick);
  player.SetUrl(kRadio);
  EXPECT_EQ(player.State(), PlayState::Transitioning) << "opening";
  EXPECT_EQ(player.Position(), 0.0);
  EXPECT_EQ(player.LastError(), L"");
  WaitUntilLoaded(player);
  KillTimer(nullptr, timer);
  EXPECT_TRUE(released) << "the open was let go by the timer of the thread that gave the address";
  EXPECT_GE(ticks, 10);
  EXPECT_EQ(player.LastError(), L"MCI error 263");
  EXPECT_EQ(player.State(), PlayState::Undefined);
  // After a refused open nothing more is sent, neither by the player's setup nor by the State()
  // call above.
  EXPECT_EQ(sender.commands.size(), 1u);
}

TEST_F(HeldOpens, WhatIsDoneWhileTheAddressOpensFollowsTheOpenInOrder) {
  MciMediaPlayer player(sender);
  player.SetUrl(kRadio);
  // These three calls are made while the open is held, so they have to queue behind it.
  player.SetVolume(30);
  player.SetMuted(true);
  player.Pause();
  SetEvent(release);
  WaitUntilLoaded(player);
  const std::wstring alias = sender.commands.at(0).substr(std::size(kOpenRadio) - 1);
  sender.answers[L"status " + alias + L" mode"] = {0, L"paused"};
  EXPECT_EQ(player.State(), PlayState::Paused);
  EXPECT_EQ(player.LastError(), L"");
  // The setup comes first, with the starting volume of 50 sent as 500, then the queued calls in
  // order: 30 as 300, mute as 0, and the pause. The last entry comes from the State() call above.
  EXPECT_THAT(sender.commands,
              ElementsAre(kOpenRadio + alias, L"set " + alias + L" time format milliseconds",
                          L"setaudio " + alias + L" volume to 500", L"play " + alias,
                          L"setaudio " + alias + L" volume to 300", L"setaudio " + alias + L" volume to 0",
                          L"pause " + alias, L"status " + alias + L" mode"));
}

TEST_F(HeldOpens, OfTheAddressesGivenWhileOneOpensOnlyTheLastIsOpened) {
  MciMediaPlayer player(sender);
  player.SetUrl(kRadio);
  // Makes sure the first open is already in progress; otherwise the later addresses might replace
  // it before it was sent.
  ASSERT_EQ(WaitForSingleObject(opening, 10000), WAIT_OBJECT_0);
  player.SetUrl(L"http://radio.local/second");
  player.SetUrl(L"http://radio.local/third");
  SetEvent(release);
  EXPECT_EQ(WaitUntilLoaded(player), 1);
  EXPECT_EQ(player.Url(), L"http://radio.local/third");
  ASSERT_FALSE(sender.commands.empty());
  const std::wstring alias = sender.commands[0].substr(std::size(kOpenRadio) - 1);
  // The first address is opened, set up and then closed; the second leaves no trace; the third
  // reuses the same alias, which the close has freed.
  EXPECT_THAT(sender.commands,
              ElementsAre(kOpenRadio + alias, L"set " + alias + L" time format milliseconds",
                          L"setaudio " + alias + L" volume to 500", L"play " + alias, L"close " + alias,
                          L"open \"http://radio.local/third\" type mpegvideo alias " + alias,
                          L"set " + alias + L" time format milliseconds", L"setaudio " + alias + L" volume to 500",
                          L"play " + alias));
}

// A command the device's thread is held up in (a stop's seek to the start of a stream that does not answer): the
// asks behind it read as the last answers known, the first after a bounded wait and the next ones at once, and
// the device's answers count again once it is free.
TEST_F(HeldOpens, AnAnswerHeldUpReadsAsTheLastKnownAndHoldsNothing) {
  MciMediaPlayer player(sender);
  player.SetUrl(kRadio);
  SetEvent(release);
  WaitUntilLoaded(player);
  const std::wstring alias = sender.commands.at(0).substr(std::size(kOpenRadio) - 1);
  sender.answers[L"status " + alias + L" mode"] = {0, L"playing"};
  sender.answers[L"status " + alias + L" position"] = {0, L"12000"};
  sender.answers[L"status " + alias + L" length"] = {0, L"60000"};
  // These asks are answered by the free device and become the last known values. The device counts
  // in milliseconds, so 12000 reads as 12.0 seconds.
  ASSERT_EQ(player.State(), PlayState::Playing);
  ASSERT_EQ(player.Position(), 12.0);
  ASSERT_EQ(player.Duration(), 60.0);

  HANDLE held = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HANDLE holding = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  sender.onCommand = [&](const std::wstring& command) {
    if (command != L"seek " + alias + L" to start") return;
    SetEvent(holding);
    WaitForSingleObject(held, 10000);
  };
  player.Stop();
  ASSERT_EQ(WaitForSingleObject(holding, 10000), WAIT_OBJECT_0);
  // The answers change while the device is held, so a fresh answer can be told from a remembered
  // one.
  sender.answers[L"status " + alias + L" mode"] = {0, L"stopped"};
  sender.answers[L"status " + alias + L" position"] = {0, L"0"};
  // Sixty asks in all. If they outlasted the 10 second hold, the new answers would come through
  // and these checks would fail.
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(player.State(), PlayState::Playing);
    EXPECT_EQ(player.Position(), 12.0);
    EXPECT_EQ(player.Duration(), 60.0);
  }
  EXPECT_EQ(WaitForSingleObject(held, 0), WAIT_TIMEOUT) << "every ask returned while the device was held up";
  SetEvent(held);
  PlayState state = PlayState::Playing;
  // Polled because the first asks after the release may still read the old state.
  for (DWORD start = GetTickCount(); state != PlayState::Stopped && GetTickCount() - start < 10000; Sleep(20))
    state = player.State();
  EXPECT_EQ(state, PlayState::Stopped);
  EXPECT_EQ(player.Position(), 0.0);
  // The handler refers to the handles closed below, and the player may still send commands when it
  // is destroyed.
  sender.onCommand = nullptr;
  CloseHandle(held);
  CloseHandle(holding);
}

// The platform's device draws video with a window of the device's thread inside the pane it is given. A window
// closed while that thread is held up (a stream that does not answer) closes at once once its pane is dropped,
// and the pane goes when the device's thread is free again.
TEST_F(HeldOpens, AWindowWhosePaneIsDroppedClosesWithoutWaitingForTheDevice) {
  HWND window = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 320, 240, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
  HWND pane = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 320, 240, window, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
  HWND video = nullptr;
  sender.onCommand = [&](const std::wstring& command) {
    const size_t parent = command.find(L" parent ");
    if (command.rfind(L"open ", 0) == 0 && parent != std::wstring::npos) {
      // The pane's handle is written as a number after " parent ", which is eight characters long.
      HWND into = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(std::stoull(command.substr(parent + 8))));
      // Created on the device's thread. Without WS_EX_NOPARENTNOTIFY the pane would be sent a
      // message, and its thread is waiting on an event and could not answer.
      video = CreateWindowExW(WS_EX_NOPARENTNOTIFY, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 320, 240, into,
                              nullptr, GetModuleHandleW(nullptr), nullptr);
    } else if (command.rfind(L"close ", 0) == 0) {
      // A window can be destroyed only by the thread that created it, and this handler runs on
      // that thread.
      DestroyWindow(video);
    } else if (command.rfind(L"play ", 0) == 0) {
      SetEvent(opening);
      WaitForSingleObject(release, 10000);
    }
  };
  MciMediaPlayer player(sender);
  // Given before the address, so that the open command names the pane as parent.
  player.SetVideoWindow(pane);
  player.SetUrl(kRadio);
  ASSERT_EQ(WaitForSingleObject(opening, 10000), WAIT_OBJECT_0);
  ASSERT_TRUE(IsWindow(video));
  ASSERT_EQ(GetParent(video), pane);

  player.SetUrl(L"");
  // Has to come before the window is destroyed: destroying a window takes its children along,
  // including a video window whose thread is held up.
  player.DropVideoWindow(pane);
  DestroyWindow(window);
  EXPECT_EQ(WaitForSingleObject(release, 0), WAIT_TIMEOUT) << "the window closed only once the device answered";
  EXPECT_FALSE(IsWindow(window));
  EXPECT_TRUE(IsWindow(pane)) << "the pane waits for the device, apart";
  EXPECT_FALSE(IsWindowVisible(pane));
  SetEvent(release);
  // The pane belongs to this thread, so messages have to be dispatched here for it to be destroyed
  // once the device is free.
  for (DWORD start = GetTickCount(); IsWindow(pane) && GetTickCount() - start < 10000;) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
  }
  EXPECT_FALSE(IsWindow(pane)) << "the pane went once the device was free";
}

}  // namespace
}  // namespace media
