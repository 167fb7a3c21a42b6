// The window-free rules of the canned texts: placeholders, reply matching, periods and the debate notice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bot/CannedTextTiming.h"
#include "bot/RemainingTimeNotice.h"
#include "bot/ReplyMatching.h"
#include "bot/TemplateFill.h"

namespace bot {
namespace {

// Each position is used on the text as the earlier edits left it. The edits must therefore come
// last one first, or with positions already shifted, or a nick longer than %u would push the next
// edit off its place.
std::wstring Apply(std::wstring text, const std::vector<TextEdit>& edits) {
  for (const TextEdit& edit : edits) text.replace(edit.position, edit.length, edit.text);
  return text;
}

TEST(TemplateFillTest, PlaceholdersTakeTheNickAndTheRoomAndAreNotScannedAgain) {
  struct Case {
    const wchar_t *text, *nick, *room, *expected;
  };
  // In the second row the nick itself holds %r and the room %u, and both must come out untouched.
  // In %%u the first percent sign is no escape: it stays, and the %u after it is filled, giving
  // %n.
  const Case cases[] = {
      {L"Welcome %u to %r", L"user7", L"X ", L"Welcome user7 to X "},
      {L"%u%u %r", L"{\\b}%r", L"R%u", L"{\\b}%r{\\b}%r R%u"},
      {L"%U %R 100% %", L"n", L"r", L"%U %R 100% %"},
      {L"%%u", L"n", L"r", L"%n"},
      {L"", L"n", L"r", L""},
  };
  for (const Case& c : cases) EXPECT_EQ(Apply(c.text, PlaceholderEdits(c.text, c.nick, c.room)), c.expected) << c.text;
  EXPECT_EQ(ReplaceNickPlaceholder(L"hi %u in %r", L"%r"), L"hi %r in %r");
}

TEST(TemplateFillTest, TheRoomTitleLosesItsVoiceRoomSuffix) {
  // The space before the dash is kept, so X comes back with one trailing space.
  EXPECT_EQ(RoomNameForTexts(L"X - Voice Room"), L"X ");
  EXPECT_EQ(RoomNameForTexts(L"Islam"), L"Islam");
}

TEST(ReplyMatchingTest, OthersRepliesMatchAnywhereCaseSensitivelyFirstRowFirst) {
  // An empty word would be found in every message, so it is passed over, yet it still counts as
  // row 0. The order of rows decides, not the place in the message: "peace and salam" gives row 2
  // although peace stands first in it.
  const std::vector<std::wstring> words{L"", L"Salam", L"salam", L"peace"};
  struct Case {
    const wchar_t* message;
    std::optional<size_t> row;
  };
  const Case cases[] = {{L"salam alaikum", 2}, {L"peace and salam", 2}, {L"peaceful", 3}, {L"hello", std::nullopt},
                        {L"", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(FindOthersReply(c.message, words), c.row) << c.message;
}

TEST(ReplyMatchingTest, OwnPhrasesMatchOnlyAsTheWholeMessage) {
  const std::vector<std::wstring> phrases{L"good morning", L"bye"};
  EXPECT_EQ(FindOwnReply(L"bye", phrases), 1u);
  EXPECT_EQ(FindOwnReply(L"bye ", phrases), std::nullopt);
  EXPECT_EQ(FindOwnReply(L"good morning all", phrases), std::nullopt);
}

TEST(ReplyMatchingTest, ALineHoldingAReplyIsNotAnswered) {
  // The empty answer must not count as held, or no line would ever be answered.
  const std::vector<std::wstring> answers{L"", L"and you", L"Welcome"};
  EXPECT_TRUE(HoldsAnyReply(L"  salam and you", answers));
  EXPECT_FALSE(HoldsAnyReply(L"welcome back", answers));
  EXPECT_FALSE(HoldsAnyReply(L"salam", answers));
}

TEST(CannedTextTimingTest, AnnouncementIntervalsAreWholeNumbersFrom30To600) {
  struct Case {
    const wchar_t* text;
    std::optional<int> interval;
  };
  // A leading zero is accepted, a space or sign is not. The eleven-digit number does not fit a
  // 32-bit int and must give no interval rather than a wrapped one.
  const Case cases[] = {{L"30", 30}, {L"600", 600}, {L"430", 430}, {L"29", std::nullopt}, {L"601", std::nullopt},
                        {L"0", std::nullopt}, {L"", std::nullopt}, {L"060", 60}, {L" 60", std::nullopt},
                        {L"6o", std::nullopt}, {L"99999999999", std::nullopt}, {L"-60", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(AnnouncementInterval(c.text), c.interval) << c.text;
}

TEST(CannedTextTimingTest, SliderPositionsSetThePresetIntervals) {
  EXPECT_EQ(AnnouncementSliderInterval(1), L"60");
  EXPECT_EQ(AnnouncementSliderInterval(6), L"360");
  // The presets are not all the position times 60: position 7 gives 430, not 420.
  EXPECT_EQ(AnnouncementSliderInterval(7), L"430");
  EXPECT_EQ(AnnouncementSliderInterval(10), L"600");
  EXPECT_EQ(AnnouncementSliderInterval(0), std::nullopt);
  EXPECT_EQ(AnnouncementSliderInterval(11), std::nullopt);
}

TEST(CannedTextTimingTest, TheRotationWrapsAndALoweredIntervalRestartsTheCount) {
  // A row of -1 means none was posted yet, so the rotation starts at 0. Row 7 of 3 can arise when
  // the list has shrunk and also leads to 0. An empty list gives -1, which callers must not use as
  // an index.
  EXPECT_EQ(NextRotationRow(-1, 3), 0);
  EXPECT_EQ(NextRotationRow(1, 3), 2);
  EXPECT_EQ(NextRotationRow(2, 3), 0);
  EXPECT_EQ(NextRotationRow(7, 3), 0);
  EXPECT_EQ(NextRotationRow(0, 0), -1);
  AnnouncementCount count;
  for (int i = 0; i < 50; ++i) EXPECT_FALSE(count.Tick(60));
  EXPECT_FALSE(count.Tick(40));  // 51 is past 40: the count starts over
  EXPECT_EQ(count.ticks(), 0);
  // After the restart the full interval is due again: 39 ticks give nothing and the 40th reports
  // true.
  for (int i = 1; i < 40; ++i) EXPECT_FALSE(count.Tick(40));
  EXPECT_TRUE(count.Tick(40));
}

TEST(CannedTextTimingTest, DebateIntervalsBelowTenCountAsTen) {
  EXPECT_EQ(DebatePostSeconds(L"30"), 30);
  EXPECT_EQ(DebatePostSeconds(L"10"), 10);
  EXPECT_EQ(DebatePostSeconds(L"9"), 10);
  EXPECT_EQ(DebatePostSeconds(L"0"), 10);
  EXPECT_EQ(DebatePostSeconds(L"x"), 10);
  EXPECT_EQ(DebatePostSeconds(L""), 10);
  EXPECT_EQ(DebatePostSeconds(L"120"), 120);
}

TEST(RemainingTimeNoticeTest, TextAndRunsStandAtFixedPositions) {
  const ColouredText notice = ComposeRemainingTime(L"Ulvane", L"00", L"05", L"09");
  EXPECT_EQ(notice.text, L" (O)   [الوقت المتبقي]---[Ulvane]---[00:05:09]  (O)");
  ASSERT_EQ(notice.runs.size(), 4u);
  EXPECT_EQ(notice.text.substr(0, 7), L" (O)   ");
  // The prefix takes 7 characters and the bracketed label with its dashes ends at 25, so the name
  // starts at 26. The second run, 7 to 26, covers its first letter, and the single runs at 28 and
  // 30 its third and fifth.
  EXPECT_EQ(notice.text[26], L'U');
  EXPECT_EQ(notice.text[28], L'v');
  EXPECT_EQ(notice.text[30], L'n');
  // The first two runs overlap from 7 to 11, so their order is part of what is checked.
  const ColourRun expected[] = {{0, 12, 255}, {7, 20, 0xFF0000}, {28, 1, 0xFF0000}, {30, 1, 0xFF0000}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(notice.runs[i].start, expected[i].start);
    EXPECT_EQ(notice.runs[i].length, expected[i].length);
    EXPECT_EQ(notice.runs[i].colour, expected[i].colour);
  }
}

}  // namespace
}  // namespace bot
