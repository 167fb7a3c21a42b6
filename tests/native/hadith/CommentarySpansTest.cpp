/*
 * Checks two scanners over wide text: one pairs # with @ and also lists the markers to remove, the
 * other finds bracketed stretches. Both give spans as a start and a length that counts the
 * delimiters, and they differ on an opening that is never closed.
 */
#include "hadith/collections/CommentarySpans.h"

#include <gtest/gtest.h>

#include <string>

namespace hadith {
namespace {

// In "a#bc@d#e@" the first # is at 1 and its @ at 4, giving {1, 4}. A second # before the @ starts
// no new span, and an unclosed # empties the whole marker list, even for spans already closed.
TEST(CommentarySpansTest, MarkedSpansAndTheMarkersToRemove) {
  struct Case {
    const char* name;
    std::wstring text;
    std::vector<TextSpan> spans;
    std::vector<int> markers;
  };
  const Case cases[] = {
      {"none", L"plain text", {}, {}},
      {"empty", L"", {}, {}},
      {"several", L"a#bc@d#e@", {{1, 4}, {6, 3}}, {1, 4, 6, 8}},
      {"two opens, one span", L"#a#b@c", {{0, 5}}, {0, 2, 4}},
      {"lone close removed", L"a@b#c@", {{3, 3}}, {1, 3, 5}},
      {"open without close keeps every marker", L"#a@ b#c", {{0, 3}}, {}},
      {"open without close first", L"x#y", {}, {}},
  };
  for (const Case& c : cases) {
    CommentaryMarks marks = FindCommentaryMarks(c.text);
    EXPECT_EQ(marks.spans, c.spans) << c.name;
    EXPECT_EQ(marks.markers, c.markers) << c.name;
  }
}

// A span runs from the first open bracket to the first close, so "((a)b)" gives {0, 4}. Unlike #,
// an unclosed bracket spans to the end of the text.
TEST(CommentarySpansTest, BracketSpansNestedAndUnclosed) {
  struct Case {
    std::wstring text;
    std::vector<TextSpan> spans;
  };
  const Case cases[] = {
      {L"", {}},
      {L"a(b)c(d)", {{1, 3}, {5, 3}}},
      {L"((a)b)", {{0, 4}}},
      {L"a(b) c(open", {{1, 3}, {6, 5}}},
      {L"text(", {{4, 1}}},
  };
  for (const Case& c : cases) EXPECT_EQ(FindBracketSpans(c.text), c.spans);
}

// The positions exceed 32767, the largest signed 16-bit value; 33000 to 33010 inclusive has length
// 11.
TEST(CommentarySpansTest, PositionsPastSixteenBitsAreFound) {
  std::wstring text(40000, L'x');
  text[33000] = L'#';
  text[33010] = L'@';
  text[35000] = L'(';
  text[35004] = L')';
  CommentaryMarks marks = FindCommentaryMarks(text);
  EXPECT_EQ(marks.spans, (std::vector<TextSpan>{{33000, 11}}));
  EXPECT_EQ(marks.markers, (std::vector<int>{33000, 33010}));
  EXPECT_EQ(FindBracketSpans(text), (std::vector<TextSpan>{{35000, 5}}));
}

}  // namespace
}  // namespace hadith
