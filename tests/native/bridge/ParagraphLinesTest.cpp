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
  EXPECT_EQ(JoinLast({L"one ", L"two ", L"three\r", L""}, 2), L"one two three\r");
}

TEST(ParagraphLinesTest, ANegativeLineReadsNothing) {
  int asked = 0;
  auto text = bridge::JoinParagraphLines(
      -1, [&](int) { ++asked; return true; }, [&](int) { ++asked; return std::wstring(L"x"); });
  EXPECT_EQ(text, L"");
  EXPECT_EQ(asked, 0);
}

}  // namespace
