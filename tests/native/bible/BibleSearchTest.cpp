/*
 * Checks the word search over one translation's column and the choice between its two ways of
 * working, by index or by scan. SearchBible uses the search and shared recordsets and returns the
 * matching rows with the number of the last row's book. The closing test runs both plans on the
 * same words and requires equal results, so the choice of plan may affect speed but not what is
 * found.
 */
#include <gtest/gtest.h>

#include "BibleFixture.h"
#include "bible/BibleSearch.h"
#include "bible/BibleTexts.h"

namespace bible {
namespace {

using BibleSearchTest = testing::BibleFixture;

TEST_F(BibleSearchTest, FindsTheWordInTheChosenTranslationsColumn) {
  auto kj = SearchBible(connection(), search, shared, kKingJamesTranslation, L"light");
  ASSERT_TRUE(kj);
  ASSERT_EQ(kj->rows.size(), 17u);
  EXPECT_EQ(kj->rows.front(), (VerseRow{L"Gn", L"1", L"3", L"And God said, Let there be light: and there was light."}));
  EXPECT_EQ(kj->rows.back().book, L"Rv");
  // The number belongs to the last row's book: Rv is book 66.
  EXPECT_EQ(kj->lastBookNumber, L"66");

  auto arabic = SearchBible(connection(), search, shared, kVanDyckTranslation, L"يوحنا 3:16");
  ASSERT_TRUE(arabic);
  ASSERT_EQ(arabic->rows.size(), 1u);
  EXPECT_EQ(arabic->rows[0], (VerseRow{L"Jn", L"3", L"16", L"نص تجريبي (VERSE): يوحنا 3:16"}));
  // This translation has a column but no match, which gives a result with no rows; a translation
  // without a column gives no result at all.
  EXPECT_TRUE(SearchBible(connection(), search, shared, kWorldEnglishTranslation, L"light")->rows.empty());
}

TEST_F(BibleSearchTest, AnEmptyWordListsEveryVerseWithATextATranslationWithoutColumnNothing) {
  EXPECT_EQ(SearchBible(connection(), search, shared, kVanDyckTranslation, L"")->rows.size(), 73u);
  // The fixture holds a World English text for a single verse, and verses with no text are left
  // out.
  EXPECT_EQ(SearchBible(connection(), search, shared, kWorldEnglishTranslation, L"")->rows.size(), 1u);
  EXPECT_FALSE(SearchBible(connection(), search, shared, kCatholicTranslation, L"light"));
  EXPECT_FALSE(SearchBible(connection(), search, shared, L"", L"light"));
}

TEST_F(BibleSearchTest, LatinLettersMatchInEitherCaseAndAnApostropheIsJustACharacter) {
  auto lower = SearchBible(connection(), search, shared, kKingJamesTranslation, L"lord");
  auto upper = SearchBible(connection(), search, shared, kKingJamesTranslation, L"LORD");
  ASSERT_TRUE(lower && upper);
  EXPECT_EQ(lower->rows.size(), 26u);
  EXPECT_EQ(lower->rows, upper->rows);
  // The apostrophes are part of the word sought, so they must reach the query as data and not as
  // string quotes.
  auto quote = SearchBible(connection(), search, shared, kVanDyckTranslation, L"'اقتباس'");
  ASSERT_TRUE(quote);
  ASSERT_EQ(quote->rows.size(), 1u);
  EXPECT_EQ(quote->rows[0].book, L"Ps");
}

TEST_F(BibleSearchTest, TheIndexFindsTheRowsOfTheScan) {
  // The first form judges by the word alone. Two letters are too few for the index, and a word
  // with _ or %, wildcards in SQL's LIKE, is left to the scan.
  EXPECT_EQ(ChooseSearchPlan(L"light"), SearchPlan::Index);
  EXPECT_EQ(ChooseSearchPlan(L"li"), SearchPlan::Scan);
  EXPECT_EQ(ChooseSearchPlan(L"l_ght"), SearchPlan::Scan);
  EXPECT_EQ(ChooseSearchPlan(L"100%"), SearchPlan::Scan);
  // This form also takes the connection and the column, and agrees with the first for the same
  // words.
  EXPECT_EQ(ChooseSearchPlan(connection(), search, L"kelv", L"light"), SearchPlan::Index);
  EXPECT_EQ(ChooseSearchPlan(connection(), search, L"kelv", L"li"), SearchPlan::Scan);
  struct Case {
    const wchar_t* translation;
    const wchar_t* word;
  } cases[] = {{kKingJamesTranslation, L"light"}, {kKingJamesTranslation, L"LoRd GoD"},
               {kKingJamesTranslation, L"begotten"}, {kKingJamesTranslation, L"Zebedee"},
               {kVanDyckTranslation, L"يوحنا"},      {kVanDyckTranslation, L"تجريبي (VERSE)"},
               {kJesuitTranslation, L"التكوين 1:"}, {kWorldEnglishTranslation, L"genesis"},
               {kKingJamesTranslation, L"l_ght"},  {kKingJamesTranslation, L"th"}};
  for (const Case& c : cases) {
    // The plan is forced here, so l_ght and th are tried with the index too, though the chooser
    // would send them to the scan; the rows must still agree, order included.
    auto scan = SearchBible(connection(), search, shared, c.translation, c.word, SearchPlan::Scan);
    auto index = SearchBible(connection(), search, shared, c.translation, c.word, SearchPlan::Index);
    ASSERT_TRUE(scan && index) << c.word;
    EXPECT_EQ(scan->rows, index->rows) << c.word;
    EXPECT_EQ(scan->lastBookNumber, index->lastBookNumber) << c.word;
  }
}

}  // namespace
}  // namespace bible
