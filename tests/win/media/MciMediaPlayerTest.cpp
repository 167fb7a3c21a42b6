#include "media/MciMediaPlayer.h"

#include <gmock/gmock.h>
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
  for (DWORD start = GetTickCount(); loads == 0 && GetTickCount() - start < 10000;) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
  }
  player.onLoaded = nullptr;
  return loads;
}

TEST(MciMediaPlayerTest, AnAddressThatDoesNotLoadLeavesThePlayerUsable) {
  MciMediaPlayer player;
  for (const wchar_t* url : {L"Z:\\no\\such\\verse.mp3", L"a\" alias other", L""}) {
    player.SetUrl(url);
    if (MciDevice::Opens(url)) WaitUntilLoaded(player);
    EXPECT_EQ(player.Url(), url);
    EXPECT_EQ(player.State(), PlayState::Undefined) << url;
    EXPECT_EQ(player.Position(), 0.0);
    EXPECT_EQ(player.Duration(), 0.0);
  }
}

TEST(MciMediaPlayerTest, VolumeIsKeptWithinItsRangeAcrossAddresses) {
  MciMediaPlayer player;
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
    sender.onCommand = [this](const std::wstring& command) {
      if (command.rfind(L"open ", 0) != 0) return;
      SetEvent(opening);
      WaitForSingleObject(release, 10000);
    };
  }
  void TearDown() override {
    CloseHandle(opening);
    CloseHandle(release);
  }

  RecordingMciSender sender;
  HANDLE opening = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HANDLE release = CreateEventW(nullptr, TRUE, FALSE, nullptr);
};

constexpr wchar_t kRadio[] = L"http://radio.local/live";
constexpr wchar_t kOpenRadio[] = L"open \"http://radio.local/live\" type mpegvideo alias ";

// The timer of this thread that lets the open go on its tenth tick: it ticks only while this thread runs.
HANDLE releaseOnTick = nullptr;
int ticks = 0;
void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
  if (++ticks == 10) SetEvent(releaseOnTick);
}

TEST_F(HeldOpens, AnOpenThatDoesNotAnswerLeavesTheThreadRunningAndItsErrorComesLater) {
  MciMediaPlayer player(sender);
  bool released = false;
  sender.onCommand = [&](const std::wstring& command) {
    if (command.rfind(L"open ", 0) == 0) released = WaitForSingleObject(release, 10000) == WAIT_OBJECT_0;
  };
  sender.refuseOthers = 263;
  releaseOnTick = release;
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
  EXPECT_EQ(sender.commands.size(), 1u);
}

TEST_F(HeldOpens, WhatIsDoneWhileTheAddressOpensFollowsTheOpenInOrder) {
  MciMediaPlayer player(sender);
  player.SetUrl(kRadio);
  player.SetVolume(30);
  player.SetMuted(true);
  player.Pause();
  SetEvent(release);
  WaitUntilLoaded(player);
  const std::wstring alias = sender.commands.at(0).substr(std::size(kOpenRadio) - 1);
  sender.answers[L"status " + alias + L" mode"] = {0, L"paused"};
  EXPECT_EQ(player.State(), PlayState::Paused);
  EXPECT_EQ(player.LastError(), L"");
  EXPECT_THAT(sender.commands,
              ElementsAre(kOpenRadio + alias, L"set " + alias + L" time format milliseconds",
                          L"setaudio " + alias + L" volume to 500", L"play " + alias,
                          L"setaudio " + alias + L" volume to 300", L"setaudio " + alias + L" volume to 0",
                          L"pause " + alias, L"status " + alias + L" mode"));
}

TEST_F(HeldOpens, OfTheAddressesGivenWhileOneOpensOnlyTheLastIsOpened) {
  MciMediaPlayer player(sender);
  player.SetUrl(kRadio);
  ASSERT_EQ(WaitForSingleObject(opening, 10000), WAIT_OBJECT_0);
  player.SetUrl(L"http://radio.local/second");
  player.SetUrl(L"http://radio.local/third");
  SetEvent(release);
  EXPECT_EQ(WaitUntilLoaded(player), 1);
  EXPECT_EQ(player.Url(), L"http://radio.local/third");
  ASSERT_FALSE(sender.commands.empty());
  const std::wstring alias = sender.commands[0].substr(std::size(kOpenRadio) - 1);
  EXPECT_THAT(sender.commands,
              ElementsAre(kOpenRadio + alias, L"set " + alias + L" time format milliseconds",
                          L"setaudio " + alias + L" volume to 500", L"play " + alias, L"close " + alias,
                          L"open \"http://radio.local/third\" type mpegvideo alias " + alias,
                          L"set " + alias + L" time format milliseconds", L"setaudio " + alias + L" volume to 500",
                          L"play " + alias));
}

}  // namespace
}  // namespace media
