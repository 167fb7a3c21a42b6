/*
 * Checks the wildcard matcher, the Latin case folding used with it and the test for a well-formed
 * pattern. Matching is case-sensitive and covers the whole text, so a search that ignores case
 * folds both text and pattern with UpperLatin, and one for a part of the text puts a star at each
 * end.
 */
#include "library/WildcardMatch.h"

#include <gtest/gtest.h>

namespace library {
namespace {

TEST(WildcardMatch, MatchesLikeTheIndexSearch) {
  struct Case {
    const wchar_t* text;
    const wchar_t* pattern;
    bool matches;
  } const cases[] = {
      {L"الفصل الأول", L"*الأول*", true},
      {L"الفصل الأول", L"*الثاني*", false},
      {L"", L"**", true},
      {L"abc", L"a?c", true},
      {L"ac", L"a?c", false},
      {L"page 12", L"*##", true},
      {L"page 1x", L"*##", false},
      {L"cat", L"[bc]at", true},
      {L"rat", L"[!bc]at", true},
      {L"bat", L"[!bc]at", false},
      {L"m", L"[a-z]", true},
      {L"M", L"[a-z]", false},
      {L"a[b", L"*[*", true},   // a "[" without "]" stands for itself
      {L"ab", L"*[*", false},
      {L"ab", L"a[]b", true},   // "[]" matches nothing
      {L"aXbXc", L"*X*X*", true},
      {L"aaaaaaaaaaaaaaaaaaaaaaaaaaaaab", L"*a*a*a*a*a*c", false},
  };
  for (const auto& c : cases) EXPECT_EQ(WildcardMatch(c.text, c.pattern), c.matches) << c.pattern;
}

// The sign ÷ (U+00F7) lies among the small Latin-1 letters. Subtracting 32, which turns é into É,
// would make it × (U+00D7), so it has to be left out of the folding.
TEST(WildcardMatch, UpperCaseTouchesOnlyLatinLetters) {
  EXPECT_EQ(UpperLatin(L"abc Éé ÷ مسألة"), L"ABC ÉÉ ÷ مسألة");
  EXPECT_TRUE(WildcardMatch(UpperLatin(L"Chapter one"), L"*" + UpperLatin(L"ONE") + L"*"));
}

TEST(WildcardMatch, APatternIsInvalidOnlyWithAnUnclosedList) {
  for (const wchar_t* valid : {L"", L"*abc*", L"[a-z]?#", L"[!]]", L"a]b", L"[]"})
    EXPECT_TRUE(WildcardPatternValid(valid)) << valid;
  // In the last pattern "[a]" is closed, but the later "[c" is not, and one open list is enough to
  // make the whole pattern invalid.
  for (const wchar_t* invalid : {L"[", L"*[*", L"[a]b[c"}) EXPECT_FALSE(WildcardPatternValid(invalid)) << invalid;
}

}  // namespace
}  // namespace library
