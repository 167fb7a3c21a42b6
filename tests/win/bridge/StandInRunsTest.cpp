// The stand-in records each posted stretch with the format its RTF gave it, and the input box's own regular
// format wherever the RTF names none.
#include <ostream>
#include <string>
#include <vector>

#include "bridge/client/PostToRoom.h"
#include "support/StandInFixture.h"

namespace fakeclient {

void PrintTo(const Run& run, std::ostream* out) {
  *out << "{at " << run.start << " +" << run.length << " colour " << run.colour << " size " << run.size
       << (run.bold ? " bold" : "") << (run.italic ? " italic" : "") << (run.underline ? " underline" : "") << "}";
}

}  // namespace fakeclient

namespace {

using fakeclient::kInputBoxPoints;
using Runs = std::vector<fakeclient::Run>;

constexpr long kAuto = -1;
// The red byte is the lowest, as in a COLORREF, so the RTF entry \red255\green0\blue0 is expected
// as 0x0000FF and \blue255 as 0xFF0000.
constexpr long kRed = 0x0000FF;
constexpr long kBlue = 0xFF0000;

struct RunsCase {
  const char* name;
  // One space after a control word ends that word and is not text: "\b0  thin" has two spaces, and
  // one of them reaches the room.
  const wchar_t* rtf;
  const wchar_t* text;
  // Starts are offsets into text and the runs adjoin: "bold thin" splits into 0 +4 and 4 +5, nine
  // characters in all. Sizes are in points while \fs counts half-points, so \fs30 is expected as
  // 15.
  Runs runs;
};

// Run fields: start, length, colour, size, bold, italic, underline.
const RunsCase kCases[] = {
    {"no formatting", L"{\\rtf1\\ansi plain\\par}", L"plain", {{0, 5, kAuto, kInputBoxPoints}}},
    {"a font of its own without a weight",
     L"{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}\\f0 face\\par}", L"face",
     {{0, 4, kAuto, kInputBoxPoints}}},
    {"bold switched on and off", L"{\\rtf1\\ansi \\b bold\\b0  thin\\par}", L"bold thin",
     {{0, 4, kAuto, kInputBoxPoints, true}, {4, 5, kAuto, kInputBoxPoints}}},
    {"bold in a group", L"{\\rtf1\\ansi {\\b ab}cd\\par}", L"abcd",
     {{0, 2, kAuto, kInputBoxPoints, true}, {2, 2, kAuto, kInputBoxPoints}}},
    {"italic and underline", L"{\\rtf1\\ansi \\i it\\i0 \\ul un\\ulnone  no\\par}", L"itun no",
     {{0, 2, kAuto, kInputBoxPoints, false, true},
      {2, 2, kAuto, kInputBoxPoints, false, false, true},
      {4, 3, kAuto, kInputBoxPoints}}},
    {"colours from the table and back to automatic",
     L"{\\rtf1\\ansi{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\\cf1 r\\cf2 b\\cf0 a\\par}", L"rba",
     {{0, 1, kRed, kInputBoxPoints}, {1, 1, kBlue, kInputBoxPoints}, {2, 1, kAuto, kInputBoxPoints}}},
    {"a size in a group, then the box's own", L"{\\rtf1\\ansi {\\fs30 big}small\\par}", L"bigsmall",
     {{0, 3, kAuto, 15}, {3, 5, kAuto, kInputBoxPoints}}},
    {"Arabic as the composer writes it",
     L"{\\rtf1\\ansi\\ansicpg1256\\uc1\\deff0\\deflang1025{\\fonttbl{\\f0\\fcharset178 MS Shell Dlg;}}\r\n"
     L"{\\colortbl;\\red0\\green0\\blue255;}\r\n\\pard\\sl-240\\slmult1 \\cf1\\lang1025\\fs24\\f0 "
     L"\\'d3\\'e1\\'c7\\'e3 (Y)\\cf0\\fs16 \\par\r\n}",
     L"\x633\x644\x627\x645 (Y)", {{0, 8, kBlue, 12}}},
};

void PrintTo(const RunsCase& runsCase, std::ostream* out) { *out << runsCase.name; }

class StandInRunsTest : public StandInTest, public testing::WithParamInterface<RunsCase> {};

TEST_P(StandInRunsTest, EachRunHasTheFormatThePostGaveIt) {
  const auto title = OpenAttachedRoom(L"Runs");
  ASSERT_TRUE(bridge::PostToRoom(state, title, GetParam().rtf));
  const auto posts = client.Posts();
  // Stops here when no post was recorded, because the next lines index posts[0].
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].text, GetParam().text);
  EXPECT_EQ(posts[0].runs, GetParam().runs);
}

// The index names each test because the case names contain spaces, which googletest does not
// accept in a test name.
INSTANTIATE_TEST_SUITE_P(Posts, StandInRunsTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<RunsCase>& info) { return std::to_string(info.index); });

using StandInRunsSequenceTest = StandInTest;

// The box is emptied after each post, so a bold, large, coloured post leaves nothing to the next one.
TEST_F(StandInRunsSequenceTest, APostInheritsNothingFromTheOneBefore) {
  const auto title = OpenAttachedRoom(L"Sequence");
  // Nothing in this RTF switches its formats off again, so whatever the box kept would show in the
  // next post.
  ASSERT_TRUE(bridge::PostToRoom(
      state, title, L"{\\rtf1\\ansi{\\colortbl ;\\red255\\green0\\blue0;}\\b\\i\\ul\\cf1\\fs40 loud\\par}"));
  ASSERT_TRUE(bridge::PostToRoom(state, title, L"{\\rtf1\\ansi calm\\par}"));
  const auto posts = client.Posts();
  ASSERT_EQ(posts.size(), 2u);
  // \fs40 is 20 points, and \cf1 picks the first entry after the table's empty automatic one.
  EXPECT_EQ(posts[0].runs, (Runs{{0, 4, kRed, 20, true, true, true}}));
  EXPECT_EQ(posts[1].runs, (Runs{{0, 4, kAuto, kInputBoxPoints}}));
}

}  // namespace
