// A player's MCI device: the commands each operation sends, in order, and what it reports, against a
// recording sender.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "media/MciDevice.h"
#include "support/RecordingMciSender.h"

namespace media {
namespace {

using ::testing::ElementsAre;

// The sender finds its prepared answers by the exact command text, so these must match what the
// device sends letter for letter, alias included.
constexpr wchar_t kOpen[] = L"open \"http://r.local/1.mp3\" type mpegvideo alias p";
constexpr wchar_t kMode[] = L"status p mode";

// Times are given in seconds and sent in milliseconds, so 5.5 becomes 5500, and a negative time
// becomes 0. Play and Seek first ask for the mode, because a paused title is resumed and not
// restarted, and a seek must keep the state: when paused, the device plays from the new place and
// pauses again at once.
TEST(MciDeviceTest, EachOperationSendsItsCommands) {
  struct Case {
    const char* name;
    // The device's mode while the operation runs; empty: the device has no answer.
    std::wstring mode;
    std::function<void(MciDevice&)> operation;
    // Only what the operation itself sends, without the commands of the first Load.
    std::vector<std::wstring> commands;
  } cases[] = {
      {"play a paused title", L"paused", [](MciDevice& d) { d.Play(); }, {kMode, L"resume p"}},
      {"play a stopped title", L"stopped", [](MciDevice& d) { d.Play(); }, {kMode, L"play p"}},
      {"pause", L"playing", [](MciDevice& d) { d.Pause(); }, {L"pause p"}},
      {"stop goes back to the start", L"playing", [](MciDevice& d) { d.Stop(); }, {L"stop p", L"seek p to start"}},
      {"seek while playing plays on", L"playing", [](MciDevice& d) { d.Seek(5.5); },
       {kMode, L"play p from 5500"}},
      {"seek while paused stays paused", L"paused", [](MciDevice& d) { d.Seek(2); },
       {kMode, L"play p from 2000", L"pause p"}},
      {"seek while stopped", L"stopped", [](MciDevice& d) { d.Seek(-3); }, {kMode, L"seek p to 0"}},
      {"volume", L"playing", [](MciDevice& d) { d.SetVolumeLevel(300); }, {L"setaudio p volume to 300"}},
      {"a new address closes the old one", L"playing",
       [](MciDevice& d) { d.Load(L"C:\\b.wav", {}, 0); },
       {L"close p", L"open \"C:\\b.wav\" type mpegvideo alias p", L"set p time format milliseconds",
        L"setaudio p volume to 0", L"play p"}},
      {"an address with a quote only closes", L"playing", [](MciDevice& d) { d.Load(L"a\" alias q", {}, 0); },
       {L"close p"}},
  };
  for (const Case& c : cases) {
    RecordingMciSender sender;
    if (!c.mode.empty()) sender.answers[kMode] = {0, c.mode};
    MciDevice device(sender, L"p");
    ASSERT_EQ(device.Load(L"http://r.local/1.mp3", {}, 500), L"");
    // Checked for each case before the operation. The time format is set before anything can play,
    // as later positions are sent and read in milliseconds.
    ASSERT_THAT(sender.commands, ElementsAre(kOpen, L"set p time format milliseconds", L"setaudio p volume to 500",
                                             L"play p"));
    // Without this the commands of Load would stand before those of the operation.
    sender.commands.clear();
    c.operation(device);
    EXPECT_EQ(sender.commands, c.commands) << c.name;
  }
}

// The window's number goes into the open command as the parent, in decimal, and the picture is
// placed before play is sent. Without a window, as in the other tests, both the parent and the put
// command are left out.
TEST(MciDeviceTest, VideoIsDrawnIntoTheGivenWindowFillingIt) {
  RecordingMciSender sender;
  MciDevice device(sender, L"v");
  device.Load(L"C:\\a.avi", {.window = 4660, .width = 500, .height = 220}, 1000);
  EXPECT_THAT(sender.commands,
              ElementsAre(L"open \"C:\\a.avi\" type mpegvideo alias v parent 4660 style child",
                          L"put v window at 0 0 500 220", L"set v time format milliseconds",
                          L"setaudio v volume to 1000", L"play v"));
}

TEST(MciDeviceTest, ARefusedAddressGivesTheSendersErrorAndLeavesNothingOpen) {
  RecordingMciSender sender;
  sender.answers[kOpen] = {263, L""};
  // An answer is ready for the mode, so an Undefined state below can only mean that the device did
  // not ask.
  sender.answers[kMode] = {0, L"playing"};
  MciDevice device(sender, L"p");
  EXPECT_EQ(device.Load(L"http://r.local/1.mp3", {}, 500), L"MCI error 263");
  EXPECT_FALSE(device.Loaded());
  device.Play();
  device.Stop();
  device.SetVolumeLevel(10);
  EXPECT_EQ(device.State(), PlayState::Undefined);
  EXPECT_EQ(device.Position(), 0.0);
  EXPECT_EQ(device.Duration(), 0.0);
  device.Unload();
  // After a refused open the alias does not exist, so nothing more may be sent under it, not even
  // a close from Unload.
  EXPECT_THAT(sender.commands, ElementsAre(kOpen));
}

// An error code outweighs the answer: "playing" with code 277 is Undefined, as is an empty answer
// without an error. Position and length arrive as milliseconds in text, so "1500" is 1.5 seconds.
TEST(MciDeviceTest, StatesPositionAndLengthFromTheDevicesAnswers) {
  struct Case {
    std::wstring mode;
    unsigned code;
    PlayState state;
  } cases[] = {
      {L"playing", 0, PlayState::Playing},     {L"paused", 0, PlayState::Paused},
      {L"stopped", 0, PlayState::Stopped},     {L"not ready", 0, PlayState::Transitioning},
      {L"seeking", 0, PlayState::Transitioning}, {L"", 0, PlayState::Undefined},
      {L"playing", 277, PlayState::Undefined},
  };
  for (const Case& c : cases) {
    RecordingMciSender sender;
    sender.answers[kMode] = {c.code, c.mode};
    sender.answers[L"status p position"] = {0, L"1500"};
    sender.answers[L"status p length"] = {0, L"61000"};
    MciDevice device(sender, L"p");
    device.Load(L"http://r.local/1.mp3", {}, 500);
    EXPECT_EQ(device.State(), c.state) << c.mode << " " << c.code;
    EXPECT_EQ(device.Position(), 1.5);
    EXPECT_EQ(device.Duration(), 61.0);
  }
}

TEST(MciDeviceTest, AddressesThatAreNotOpened) {
  EXPECT_FALSE(MciDevice::Opens(L""));
  // The address stands between quotes in the open command. A quote inside it would end the name
  // early, and the rest would be read as further words of the command, here a second alias.
  EXPECT_FALSE(MciDevice::Opens(L"a\" alias other"));
  // Only the text is judged, not whether the file exists; a missing file shows up later as the
  // error that Load returns.
  EXPECT_TRUE(MciDevice::Opens(L"Z:\\no\\such\\verse.mp3"));
}

}  // namespace
}  // namespace media
