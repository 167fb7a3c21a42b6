// The media tab's window-free rules: file-dialog results, playlist rows, the playlist's store, MciAliasPlayer's
// commands and the recorder's status lines.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "media/FileDialogNames.h"
#include "media/PlaylistRows.h"
#include "media/PlaylistStore.h"
#include "media/RecorderStatus.h"
#include "support/RecordingMciSender.h"
#include "media/MciAliasPlayer.h"
#include "settings/MemorySettingsStore.h"

namespace media {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using namespace std::string_literals;

// A null ends each name and a second null ends the list, so the three blanks after it are ignored.
// An empty text and the one-letter text leave the caller's list alone. The s suffix keeps the
// embedded nulls; a plain literal would be cut at the first.
TEST(ParseMultiFileNameTest, SplitsTheDialogResult) {
  struct Case {
    std::wstring text;
    std::vector<std::wstring> expected;
  } cases[] = {
      {L"C:\\music\\a b.mp3\0\0"s, {L"C:\\music\\a b.mp3"}},
      {L"C:\\music\0one.mp3\0two.wav\0three.rm\0\0   "s, {L"C:\\music", L"one.mp3", L"two.wav", L"three.rm"}},
      {L""s, {L"kept"}},
      {L"a\0\0"s, {L"kept"}},
  };
  for (const auto& c : cases) {
    // A first entry tells an untouched list from a cleared one, and shows that a successful split
    // replaces what was there.
    std::vector<std::wstring> list{L"kept"};
    ParseMultiFileName(c.text, list);
    EXPECT_EQ(list, c.expected);
  }
}

TEST(ParseMultiFileNameTest, AResultWithoutItsEndFails) {
  std::vector<std::wstring> list;
  EXPECT_THROW(ParseMultiFileName(L"C:\\music\\a.mp3", list), std::invalid_argument);
  EXPECT_TRUE(list.empty());
}

TEST(Mp3SaveNameTest, AddsTheExtensionUnlessItIsMp3) {
  EXPECT_EQ(Mp3SaveName(L"C:\\a\\talk"), L"C:\\a\\talk.mp3");
  EXPECT_EQ(Mp3SaveName(L"C:\\a\\talk.MP3"), L"C:\\a\\talk.MP3");
  EXPECT_EQ(Mp3SaveName(L"C:\\a\\talk.wav"), L"C:\\a\\talk.wav.mp3");
}

TEST(PlaylistRowsTest, NumbersFollowTheRowCountAndPathsJoinTheFolder) {
  // Of several entries the first is the folder and gives no row. The second argument is the number
  // of rows already listed, so numbering starts at 2 + 1 = 3.
  auto three = RowsFromChoice({L"C:\\m", L"a.mp3", L"b.mp3", L"c.mp3"}, 2);
  ASSERT_EQ(three.size(), 3u);
  EXPECT_EQ(three[0].title, L"3. a.mp3");
  EXPECT_EQ(three[1].title, L"4. b.mp3");
  EXPECT_EQ(three[2].title, L"5. c.mp3");
  EXPECT_EQ(three[2].path, L"C:\\m\\c.mp3");
  // After the first of three rows is removed, two remain: the new row repeats the number 3.
  auto one = RowsFromChoice({L"D:\\talks\\x y.wav"}, 2);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].title, L"3. x y.wav");
  EXPECT_EQ(one[0].path, L"D:\\talks\\x y.wav");
  // A root folder already ends in a backslash, and joining must not double it.
  auto root = RowsFromChoice({L"C:\\", L"a.mp3", L"b.mp3"}, 0);
  EXPECT_EQ(root[0].path, L"C:\\a.mp3");
  EXPECT_EQ(root[1].title, L"2. b.mp3");
  EXPECT_TRUE(RowsFromChoice({}, 4).empty());
}

TEST(PlaylistRowsTest, TheAdvanceWrapsAndAnEmptyListHasNoNextRow) {
  // The next row is selected + 1 while that is below count, otherwise 0: row 2 of 3 wraps to 0,
  // and so does the stale index 5. No selection (-1) starts at 0.
  struct Case {
    int selected, count, next;
  } cases[] = {{0, 3, 1}, {2, 3, 0}, {-1, 3, 0}, {0, 1, 0}, {-1, 0, -1}, {5, 3, 0}};
  for (const auto& c : cases) EXPECT_EQ(NextPlaylistRow(c.selected, c.count), c.next) << c.selected << "/" << c.count;
}

class PlaylistStoreTest : public testing::Test {
 protected:
  settings::MemorySettingsStore store;
  const std::wstring app = L"Tovimo";
  std::wstring Key(const wchar_t* section, const std::wstring& key) { return store.Read(app, section, key, L"<none>"); }
};

TEST_F(PlaylistStoreTest, SavesEveryRowTrimmedUnderItsKeysAndTheCounts) {
  // Files and titles are counted separately, here two and three, in R and X. Outer blanks are cut.
  // The lookups in mixed letter case rely on the store ignoring case in section and key names.
  SavePlaylist(store, {{L"  C:\\a.mp3 ", L"C:\\b.mp3"}, {L" 1. a.mp3", L"2. b.mp3  ", L"3. c.mp3"}});
  EXPECT_EQ(Key(L"setting", L"SAVEINTEXT0"), L"C:\\a.mp3");
  EXPECT_EQ(Key(L"SETTING", L"saveintext1"), L"C:\\b.mp3");
  EXPECT_EQ(Key(L"SETTING", L"R"), L"2");
  EXPECT_EQ(Key(L"List25", L"Saveing0"), L"1. a.mp3");
  EXPECT_EQ(Key(L"List25", L"Saveing1"), L"2. b.mp3");
  EXPECT_EQ(Key(L"List25", L"X"), L"3");
  auto loaded = LoadPlaylist(store);
  EXPECT_THAT(loaded.files, ElementsAre(L"C:\\a.mp3", L"C:\\b.mp3"));
  EXPECT_THAT(loaded.titles, ElementsAre(L"1. a.mp3", L"2. b.mp3", L"3. c.mp3"));
}

TEST_F(PlaylistStoreTest, EmptyListsWriteZeroAndAFirstStartLoadsNothing) {
  auto first = LoadPlaylist(store);
  EXPECT_TRUE(first.files.empty());
  EXPECT_TRUE(first.titles.empty());
  SavePlaylist(store, {});
  EXPECT_EQ(Key(L"SETTING", L"R"), L"0");
  EXPECT_EQ(Key(L"List25", L"X"), L"0");
  EXPECT_EQ(Key(L"SETTING", L"SAVEINTEXT0"), L"<none>");
  EXPECT_TRUE(LoadPlaylist(store).files.empty());
}

TEST_F(PlaylistStoreTest, AShrunkListLeavesItsOldKeysUnread) {
  StoredPlaylist five;
  for (int i = 0; i < 5; ++i) {
    five.files.push_back(L"C:\\" + std::to_wstring(i) + L".mp3");
    five.titles.push_back(std::to_wstring(i + 1) + L". " + std::to_wstring(i) + L".mp3");
  }
  SavePlaylist(store, five);
  five.files.resize(3);
  five.titles.resize(3);
  SavePlaylist(store, five);
  // Saving three rows does not delete the key of row 4; the rewritten count of 3 is what keeps
  // LoadPlaylist from reading it.
  EXPECT_EQ(Key(L"SETTING", L"SAVEINTEXT4"), L"C:\\4.mp3");
  auto loaded = LoadPlaylist(store);
  EXPECT_THAT(loaded.files, ElementsAreArray(five.files));
  EXPECT_THAT(loaded.titles, ElementsAreArray(five.titles));
}

TEST_F(PlaylistStoreTest, CountsLoadAsStoredEvenWhenTheyDiffer) {
  store.Write(app, L"SETTING", L"R", L"3");
  store.Write(app, L"SETTING", L"SAVEINTEXT0", L"C:\\a.mp3");
  // Row 1 has no key. It loads as an empty text and keeps its place, so the rows after it do not
  // shift.
  store.Write(app, L"SETTING", L"SAVEINTEXT2", L"C:\\c.mp3");
  // The leading digits make the count, so this reads as 2.
  store.Write(app, L"List25", L"X", L"2 rows");
  store.Write(app, L"List25", L"Saveing0", L"1. a.mp3");
  store.Write(app, L"List25", L"Saveing1", L"3. c.mp3");
  auto loaded = LoadPlaylist(store);
  EXPECT_THAT(loaded.files, ElementsAre(L"C:\\a.mp3", L"", L"C:\\c.mp3"));
  EXPECT_THAT(loaded.titles, ElementsAre(L"1. a.mp3", L"3. c.mp3"));
}

TEST_F(PlaylistStoreTest, ACountOutOfRangeLoadsNothing) {
  store.Write(app, L"SETTING", L"SAVEINTEXT0", L"C:\\a.mp3");
  store.Write(app, L"List25", L"Saveing0", L"1. a.mp3");
  // One followed by 400 zeros is too large even for a double, the next count exceeds 32 bits, and
  // 32768 is one above the largest signed 16-bit number. None may throw or load part of a list.
  for (const std::wstring& count : {L"1" + std::wstring(400, L'0'), std::wstring(L"99999999999"), std::wstring(L"32768")}) {
    store.Write(app, L"SETTING", L"R", count);
    store.Write(app, L"List25", L"X", count);
    const auto loaded = LoadPlaylist(store);
    EXPECT_TRUE(loaded.files.empty()) << count;
    EXPECT_TRUE(loaded.titles.empty()) << count;
  }
  store.Write(app, L"SETTING", L"R", L"-5");
  EXPECT_TRUE(LoadPlaylist(store).files.empty());
}

TEST(MciAliasPlayerTest, EachOperationSendsItsCommand) {
  RecordingMciSender sender;
  // Replies are found by the exact command text. Position has none here, so it comes back empty
  // below.
  sender.answers[L"Status CurrMp3 Mode"] = {0, L"playing"};
  sender.answers[L"Status CurrMp3 Length"] = {0, L"61000"};
  MciAliasPlayer player(sender);
  player.OpenMCI();
  EXPECT_TRUE(sender.commands.empty());
  player.Filename(L"C:\\a b.mp3");
  // The quotes keep a path with a blank together as one name in the command string.
  EXPECT_EQ(player.Filename(), L"\"C:\\a b.mp3\"");
  player.OpenMCI();
  player.SetVolume(700);
  player.Play(0);
  player.SeekTo(1500.5f);
  player.Pause();
  player.ResumeMCI();
  player.StopMCI();
  EXPECT_EQ(player.Mode(), L"playing");
  EXPECT_EQ(player.Length(), L"61000");
  EXPECT_EQ(player.Position(), L"");
  player.CloseMCI();
  // The whole list is compared in order, so a command sent by the first OpenMCI, which had no file
  // name, would fail here.
  EXPECT_THAT(sender.commands,
              ElementsAre(L"Open \"C:\\a b.mp3\" Alias CurrMp3", L"Set CurrMp3 time format 0",
                          L"Setaudio CurrMp3 Volume to 700", L"Play CurrMp3 from 0", L"Seek CurrMp3 To 1500.5",
                          L"Pause CurrMp3", L"Resume CurrMp3", L"Stop CurrMp3", L"Status CurrMp3 Mode",
                          L"Status CurrMp3 Length", L"Status CurrMp3 Position", L"Close CurrMp3"));
  EXPECT_EQ(player.ShowError(263), L"MCI error 263");
}

TEST(RecorderStatusTest, NumbersTakeABlankForTheirSign) {
  EXPECT_EQ(NumberForm(L"1000"), L" 1000");
  // Length 7 takes in the null and the text after it (2 + 1 + 4 characters); the number must still
  // end at the null.
  EXPECT_EQ(NumberForm(std::wstring(L"16\0junk", 7)), L" 16");
  EXPECT_EQ(NumberForm(L"-5"), L"-5");
  EXPECT_EQ(NumberForm(L"2.5"), L" 2.5");
  EXPECT_EQ(NumberForm(L""), std::nullopt);
  EXPECT_EQ(NumberForm(L"stopped"), std::nullopt);
}

TEST(RecorderStatusTest, FiveLinesFromTheDevicesReplies) {
  RecordingMciSender sender;
  int lengthQueries = 0;
  // The same length query is sent once per time format, so one fixed answer could not serve both.
  // The hook sets the answer before the sender looks it up: 1500 milliseconds, then 1.5 x 176400 =
  // 264600 bytes.
  sender.onCommand = [&](const std::wstring& command) {
    if (command == L"status capture length")
      sender.answers[command] = {0, ++lengthQueries == 1 ? L"1500" : L"264600"};
  };
  sender.answers[L"status capture channels"] = {0, L"2"};
  sender.answers[L"status capture bitspersample"] = {0, L"16"};
  sender.answers[L"status capture bytespersec"] = {0, L"176400"};
  EXPECT_EQ(RecorderStatusText(sender),
            L"Milliseconds =  1500\r\nBytes =  264600\r\nChannels = 2 (stereo)\r\nBits per sample =  16\r\n"
            L"Bytes per second =  176400\r\n");
  // The time format decides the unit of the length reply, so it must be set before each length
  // query.
  EXPECT_EQ(sender.commands[0], L"set capture time format ms");
  EXPECT_EQ(sender.commands[2], L"set capture time format bytes");
}

TEST(RecorderStatusTest, NoDeviceGivesNoLinesAndARefusedQueryRepeatsTheLastReply) {
  RecordingMciSender none;
  none.refuseOthers = 263;
  EXPECT_EQ(RecorderStatusText(none), L"");
  RecordingMciSender mono;
  mono.answers[L"status capture length"] = {0, L"8"};
  mono.answers[L"status capture channels"] = {0, L"1"};
  // The time format commands are refused too, yet the length is still read, as 8 both times. The
  // refused bits and bytes queries show the 1 that the channels query left.
  mono.refuseOthers = 263;
  EXPECT_EQ(RecorderStatusText(mono),
            L"Milliseconds =  8\r\nBytes =  8\r\nChannels = 1 (mono)\r\nBits per sample =  1\r\n"
            L"Bytes per second =  1\r\n");
}

}  // namespace
}  // namespace media
