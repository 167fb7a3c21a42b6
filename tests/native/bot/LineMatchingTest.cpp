/*
 * Pins down by input and expected result how text is matched: forbidden words, link markers, a
 * verse request split into name and number, and the nick in a delegate's command. The
 * parameterized suites run each table row as a test of its own, so one failing row does not hide
 * the others. Nothing is carried from one case to the next.
 */
#include "bot/LineMatching.h"

#include <gtest/gtest.h>

namespace bot {
namespace {

struct ForbiddenCase {
  std::wstring message;
  std::vector<std::wstring> words;
  bool partial;
  bool matches;
};

class ForbiddenTest : public testing::TestWithParam<ForbiddenCase> {};

TEST_P(ForbiddenTest, MatchesAnywhereOrAsWholeWord) {
  EXPECT_EQ(ContainsForbiddenWord(GetParam().message, GetParam().words, GetParam().partial), GetParam().matches);
}

// Whole words are parted by blanks alone, so "bad!" is not "bad". Case counts in both modes. An
// empty word matches nothing, not even the gap in "a  b"; otherwise one empty entry would forbid
// harmless messages.
INSTANTIATE_TEST_SUITE_P(Words, ForbiddenTest,
                         testing::Values(ForbiddenCase{L"badly", {L"bad"}, true, true},
                                         ForbiddenCase{L"badly", {L"bad"}, false, false},
                                         ForbiddenCase{L"so bad today", {L"bad"}, false, true},
                                         ForbiddenCase{L"bad!", {L"bad"}, false, false},
                                         ForbiddenCase{L"  bad  ", {L"bad"}, false, true},
                                         ForbiddenCase{L"bad", {L"Bad"}, true, false},
                                         ForbiddenCase{L"bad", {L"Bad"}, false, false},
                                         ForbiddenCase{L"a  b", {L""}, false, false},
                                         ForbiddenCase{L"anything", {L""}, true, false},
                                         ForbiddenCase{L"fine", {L"x", L"fine"}, false, true}));

TEST(LinkMarkers, AnyOfTheSevenMarkersIsALink) {
  for (const wchar_t* message : {L"see x.com", L"a.net", L"www", L"http", L"b.org", L"c.be", L"d.tk"})
    EXPECT_TRUE(ContainsLinkMarker(message)) << message;
  EXPECT_FALSE(ContainsLinkMarker(L"no link at all"));
  // Markers are found in lower case only, the case in which LineState holds a message.
  EXPECT_FALSE(ContainsLinkMarker(L"WWW"));
}

struct SuraVerseCase {
  std::wstring message, name, number;
};

class SuraVerseTest : public testing::TestWithParam<SuraVerseCase> {};

TEST_P(SuraVerseTest, DigitsAreTheNumberEverythingElseTheName) {
  const auto request = SplitSuraVerse(GetParam().message);
  EXPECT_EQ(request.suraName, GetParam().name);
  EXPECT_EQ(request.verseNumber, GetParam().number);
}

// Only digits leave the name, wherever they stand; the blank of "البقرة 255" stays at its end.
INSTANTIATE_TEST_SUITE_P(Requests, SuraVerseTest,
                         testing::Values(SuraVerseCase{L"البقرة255", L"البقرة", L"255"},
                                         SuraVerseCase{L"255البقرة", L"البقرة", L"255"},
                                         SuraVerseCase{L"البقرة 255", L"البقرة ", L"255"},
                                         SuraVerseCase{L"..", L"..", L""}));

TEST(DelegateCommand, RemovesEveryCommandTextAndKeepsTheRest) {
  EXPECT_EQ(DelegateCommandNick(L"@bou user7", L"@bou "), L"user7");
  // Each "@red " goes together with its one blank: " x " and "y" are left and join to " x y".
  EXPECT_EQ(DelegateCommandNick(L"@red  x @red y", L"@red "), L" x y");
  EXPECT_FALSE(DelegateCommandNick(L"@bouuser7", L"@bou "));
}

}  // namespace
}  // namespace bot
