/*
 * Checks that ParenthesisedSpans reports start and length with both brackets included, and where
 * its scan ends.
 */
#include "quran/TafsirParens.h"

#include <gtest/gtest.h>

#include <string>

namespace quran {
namespace {

TEST(TafsirParensTest, SpansFromOpeningToFirstClosing) {
  struct Case {
    std::wstring text;
    std::vector<TextSpan> spans;
  };
  const Case cases[] = {
      {L"", {}},
      {L"no parens )", {}},
      {L"a(b)c(d)", {{1, 3}, {5, 3}}},
      {L"a(b) x(unclosed", {{1, 3}, {6, 9}}},
      {L"((a)b)(c)", {{0, 4}, {6, 3}}},
      {L"()", {{0, 2}}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParenthesisedSpans(c.text), c.spans) << std::string(c.text.begin(), c.text.end());
}

TEST(TafsirParensTest, ScanEndsWithinTheViewsPositions) {
  std::wstring text(kTafsirScanLimit + 10, L'x');
  text[5] = L'(';
  text[kTafsirScanLimit + 2] = L'(';  // beyond the 16-bit positions: not coloured
  // The unclosed bracket at 5 colours everything to the end of the text, even past the scan limit,
  // and the later bracket opens no span.
  EXPECT_EQ(ParenthesisedSpans(text), (std::vector<TextSpan>{{5, static_cast<int>(text.size()) - 5}}));
  text[6] = L')';
  // Closing at 6 shortens the span to two characters.
  EXPECT_EQ(ParenthesisedSpans(text), (std::vector<TextSpan>{{5, 2}}));
}

}  // namespace
}  // namespace quran
