/*
 * Checks that FindWordOccurrences returns the zero-based start of each hit, in ascending order and
 * regardless of letter case.
 */
#include "bridge/richtext/WordSearch.h"

#include <gtest/gtest.h>

#include <string>

namespace bridge {
namespace {

using Hits = std::vector<std::size_t>;

struct SearchCase {
  const wchar_t* text;
  const wchar_t* word;
  Hits expected;
};

class WordSearchTable : public ::testing::TestWithParam<SearchCase> {};

TEST_P(WordSearchTable, FindsEveryOccurrenceIgnoringCase) {
  const SearchCase& c = GetParam();
  EXPECT_EQ(FindWordOccurrences(c.text, c.word), c.expected);
}

// Overlapping hits count, so the search has to resume one character after the start of a hit, not
// after its end: "aa" is found in "aaa" at 0 and 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, WordSearchTable,
    ::testing::Values(SearchCase{L"abc Abc ABC", L"ABC", Hits{0, 4, 8}},  // letter case
                      SearchCase{L"aaa", L"aa", Hits{0, 1}},               // overlapping hits
                      SearchCase{L"abc", L"", Hits{}},                     // an empty word ends at once
                      SearchCase{L"abc", L"x", Hits{}},                    // no hit
                      SearchCase{L"ÉCOLE école", L"éCOle", Hits{0, 6}},    // beyond ASCII
                      SearchCase{L"قال الله", L"الله", Hits{4}}));         // Arabic has no case

TEST(WordSearch, FindsHitsNearTheEndOfALongText) {
  std::wstring text(100000, L'x');
  text.replace(10, 3, L"Key");
  // The hit ends exactly at character 100000, the last place where a three-letter word fits.
  text.replace(99997, 3, L"KEY");
  EXPECT_EQ(FindWordOccurrences(text, L"key"), (Hits{10, 99997}));
}

}  // namespace
}  // namespace bridge
