/*
 * Checks that MarkSafeCut moves a cut position so that a letter keeps its combining marks and a
 * surrogate pair stays whole.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/richtext/MarkSafeCut.h"

using bridge::MarkSafeCut;

namespace {

TEST(MarkSafeCutTest, TheCutStepsBackOverMarksToTheirLetter) {
  const wchar_t kFatha = 0x064E, kShadda = 0x0651, kBa = 0x0628;
  struct Case {
    std::wstring text;
    std::size_t limit;
    std::size_t expected;
  };
  std::wstring bare(10, kBa);
  std::wstring marked = bare;
  marked[4] = kShadda;  // letters 0..3, then marks at 4 and 5 that belong to letter 3
  marked[5] = kFatha;
  // Limits 4 and 5 fall before a mark, so the cut returns to letter 3; at 6 a new letter starts
  // and the cut stays. A text shorter than the limit is cut at its end, and one made of marks
  // alone keeps the limit.
  for (const Case& c : std::vector<Case>{{bare, 4, 4},
                                         {marked, 4, 3},
                                         {marked, 5, 3},
                                         {marked, 6, 6},
                                         {bare, 10, 10},
                                         {bare.substr(0, 3), 4, 3},
                                         {std::wstring(6, kFatha), 4, 4}}) {
    EXPECT_EQ(MarkSafeCut(c.text, c.limit), c.expected) << c.limit;
  }
}

TEST(MarkSafeCutTest, ASurrogatePairIsNeverParted) {
  const std::wstring pair = L"\xD83D\xDE00";  // one character outside the basic plane
  struct Case {
    std::wstring text;
    std::size_t limit;
    std::size_t expected;
  };
  // With the pair at the very start, stepping back would leave an empty first part, so limit 1
  // moves forward to 2. In the last row the cut goes back over the mark and then the whole pair,
  // from 4 to 2.
  for (const Case& c : std::vector<Case>{{L"abc" + pair + L"def", 4, 3},
                                         {L"abc" + pair + L"def", 5, 5},
                                         {L"abc" + pair + L"def", 3, 3},
                                         {pair + L"abc", 1, 2},
                                         {L"ab" + pair + L"\x064E" + L"cd", 4, 2}}) {
    const std::size_t cut = MarkSafeCut(c.text, c.limit);
    EXPECT_EQ(cut, c.expected) << c.limit;
    // A cut at the end of the text has no following unit to test.
    EXPECT_FALSE(cut < c.text.size() && c.text[cut] >= 0xDC00 && c.text[cut] <= 0xDFFF) << c.limit;
  }
}

}  // namespace
