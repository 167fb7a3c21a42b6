#include "media/MciMediaPlayer.h"

#include <gtest/gtest.h>

namespace media {
namespace {

TEST(MciMediaPlayerTest, AnAddressThatDoesNotLoadLeavesThePlayerUsable) {
  MciMediaPlayer player;
  for (const wchar_t* url : {L"Z:\\no\\such\\verse.mp3", L"a\" alias other", L""}) {
    player.SetUrl(url);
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

}  // namespace
}  // namespace media
