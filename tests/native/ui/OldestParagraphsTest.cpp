#include <gtest/gtest.h>

#include <string>

#include "ui/OldestParagraphs.h"

using tovimo::ui::OldestParagraphsLength;

namespace {

struct CutCase {
  const wchar_t* text;
  int kept;
  int dropped;
};

TEST(OldestParagraphsTest, DropsWholeParagraphsFromTheStartAndNeverTheLast) {
  const CutCase cases[] = {
      {L"ab\rcd\ref", 8, 0},     // short enough
      {L"ab\rcd\ref", 5, 3},     // "cd\ref" fits exactly
      {L"ab\rcd\ref", 6, 3},     // cutting "b\r" alone would split a paragraph
      {L"ab\rcd\ref", 4, 6},     // "d\ref" splits "cd": only "ef" stays
      {L"ab\rcd\ref", 0, 6},     // the last paragraph stays whatever the bound
      {L"abcdef", 2, 0},         // one paragraph
      {L"\rab\rcdefgh", 3, 4},   // a last paragraph longer than the bound stays whole
      {L"\rab\rcd", 5, 1},       // the leading empty paragraph goes first
      {L"ab\rcd\r", 1, 6},       // an empty last paragraph
      {L"", 0, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(OldestParagraphsLength(c.text, c.kept), c.dropped) << std::wstring(c.text).size() << " " << c.kept;
}

}  // namespace
