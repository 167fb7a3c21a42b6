#include "bridge/richtext/Strip.h"

#include <gtest/gtest.h>

namespace bridge {
namespace {

struct StripCase {
  const wchar_t* line;
  const wchar_t* part;
  const wchar_t* expected;
};

class StripTable : public ::testing::TestWithParam<StripCase> {};

TEST_P(StripTable, RemovesEveryOccurrence) {
  const StripCase& c = GetParam();
  EXPECT_EQ(Strip(c.line, c.part), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StripTable,
    ::testing::Values(StripCase{L"abc", L"x", L"abc"},                      // no occurrence
                      StripCase{L"a", L"A", L"a"},                          // case-sensitive
                      StripCase{L"aabb", L"ab", L""},                       // a removal creates the next one
                      StripCase{L"xabyabz", L"ab", L"xyz"},                 // several
                      StripCase{L"", L"ab", L""},                           // empty line
                      StripCase{L"بِسْمِ", L"\u0650", L"بسْم"},            // a vowel sign
                      StripCase{L"abc", L"", L"abc"}));                     // empty part removes nothing

}  // namespace
}  // namespace bridge
