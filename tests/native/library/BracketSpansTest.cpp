#include "library/BracketSpans.h"

#include <gtest/gtest.h>

namespace library {
namespace {

TEST(BracketSpans, SpansFromOpeningToFirstClosing) {
  struct Case {
    const wchar_t* text;
    std::vector<TextSpan> spans;
  } const cases[] = {
      {L"", {}},
      {L"plain text", {}},
      {L"a [b] c [d]", {{2, 3}, {8, 3}}},
      {L"] x [y]", {{4, 3}}},               // a "]" before the first "[" is left alone
      {L"a [b c", {{2, 4}}},                // no "]": to the end of the text
      {L"ab[", {{2, 1}}},
      {L"[a [b] c] d", {{0, 6}}},           // nested: the outer tail stays uncoloured
      {L"[a][b]", {{0, 3}, {3, 3}}},
  };
  for (const auto& c : cases) EXPECT_EQ(BracketSpans(c.text), c.spans) << c.text;
}

}  // namespace
}  // namespace library
