/*
 * Checks the player that other tests use in place of a real one: setting an address starts playing
 * and adds to a history, while the state can also be forced by hand.
 */
#include "support/StandInMediaPlayer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace media {
namespace {

TEST(StandInMediaPlayerTest, PlaysWhatItIsGivenAndReportsWhatATestSets) {
  StandInMediaPlayer player;
  EXPECT_EQ(player.State(), PlayState::Undefined);
  player.SetUrl(L"http://a/1.mp3");
  EXPECT_EQ(player.State(), PlayState::Playing);
  player.SetState(PlayState::Stopped);
  EXPECT_EQ(player.State(), PlayState::Stopped);
  player.SetUrl(L"http://a/2.mp3");
  EXPECT_EQ(player.Url(), L"http://a/2.mp3");
  EXPECT_THAT(player.Addresses(), ::testing::ElementsAre(L"http://a/1.mp3", L"http://a/2.mp3"));
  // An empty address returns the player to its initial state.
  player.SetUrl(L"");
  EXPECT_EQ(player.State(), PlayState::Undefined);
}

TEST(StandInMediaPlayerTest, VolumeStaysWithinItsRange) {
  StandInMediaPlayer player;
  // Values outside 0 to 100 are clamped, so -5 becomes 0.
  for (auto [given, kept] : {std::pair{0, 0}, {100, 100}, {-5, 0}, {250, 100}, {37, 37}}) {
    player.SetVolume(given);
    EXPECT_EQ(player.Volume(), kept) << given;
  }
}

}  // namespace
}  // namespace media
