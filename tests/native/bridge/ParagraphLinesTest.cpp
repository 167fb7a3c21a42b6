/*
 * Rebuilds whole paragraphs from the display lines of a wrapped text box. JoinParagraphLines gets
 * a line index and two callbacks, one telling whether a line ends its paragraph and one giving its
 * text, and walks upwards from there. An optional count picks a paragraph further up.
 */
#include "bridge/roomtext/ParagraphLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A display line as a rich-edit box shows it: paragraph ends carry their "\r".
std::wstring JoinLast(const std::vector<std::wstring>& lines, int last) {
  return bridge::JoinParagraphLines(
      last, [&](int i) { return !lines[i].empty() && lines[i].back() == L'\r'; },
      [&](int i) { return lines[i]; });
}

TEST(ParagraphLinesTest, AnUnwrappedLineStandsAlone) {
  EXPECT_EQ(JoinLast({L"ali: salam\r", L"omar: hi\r", L""}, 1), L"omar: hi\r");
}

TEST(ParagraphLinesTest, AWrappedMessageIsReadWholeFromItsRealSender) {
  std::vector<std::wstring> lines{L"ali: salam\r", L"omar: a long message whose ", L"bob: tail wraps\r", L""};
  EXPECT_EQ(JoinLast(lines, 2), L"omar: a long message whose bob: tail wraps\r");
}

TEST(ParagraphLinesTest, AParagraphStartingAtTheTopIsJoinedFromLineZero) {
  // No paragraph end lies above "one ", so the walk has to stop at index 0 by itself.
  EXPECT_EQ(JoinLast({L"one ", L"two ", L"three\r", L""}, 2), L"one two three\r");
}

struct AboveCase {
  std::vector<std::wstring> lines;  // display lines, the last one the empty line after the final paragraph end
  int above;
  const wchar_t* paragraph;
};

// A whisper block read by paragraphs: the message just above the closing line, the header three above it,
// whatever wraps.
TEST(ParagraphLinesTest, AParagraphAboveIsCountedInParagraphsNotDisplayLines) {
  const std::vector<std::wstring> unwrapped{L"me: hi\r", L"evil: (whisper)\r", L"***** Whisper\r", L"&x\r",
                                            L"***** End Whisper\r", L""};
  const std::vector<std::wstring> wrapped{L"me: hi\r",  L"evil: (whi",   L"sper)\r",          L"***** Whisper\r",
                                          L"Me: pad ",  L"Me: pad ",     L"&x\r",             L"***** End Whisper\r",
                                          L""};
  const std::vector<std::wstring> twoLines{L"me: hi\r", L"evil: (whisper)\r", L"***** Whisper\r", L"evil: pad ",
                                           L"&x\r",     L"***** End Whisper\r", L""};
  const AboveCase cases[] = {
      {unwrapped, 0, L"***** End Whisper\r"}, {unwrapped, 1, L"&x\r"},
      {unwrapped, 3, L"evil: (whisper)\r"},   {unwrapped, 4, L"me: hi\r"},
      {unwrapped, 5, L""},                     {wrapped, 1, L"Me: pad Me: pad &x\r"},
      {wrapped, 3, L"evil: (whisper)\r"},     {twoLines, 1, L"evil: pad &x\r"},
      {twoLines, 3, L"evil: (whisper)\r"},    {{L"***** End Whisper\r", L""}, 1, L""},
  };
  for (const AboveCase& c : cases) {
    const auto& lines = c.lines;
    // The last entry is the empty line after the final "\r", so the reading starts at size - 2.
    const std::wstring text = bridge::JoinParagraphLines(
        static_cast<int>(lines.size()) - 2, [&](int i) { return !lines[i].empty() && lines[i].back() == L'\r'; },
        [&](int i) { return lines[i]; }, c.above);
    EXPECT_EQ(text, c.paragraph) << c.above << L" " << lines[lines.size() - 2];
  }
}

TEST(ParagraphLinesTest, ANegativeLineReadsNothing) {
  // Both callbacks count here, so zero proves that no line is asked for at a negative index.
  int asked = 0;
  auto text = bridge::JoinParagraphLines(
      -1, [&](int) { ++asked; return true; }, [&](int) { ++asked; return std::wstring(L"x"); });
  EXPECT_EQ(text, L"");
  EXPECT_EQ(asked, 0);
}

}  // namespace
