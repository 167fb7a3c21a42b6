/*
 * Runs the reader's queries against the fixture's eight rows and compares the text of one column,
 * in order. The queries are built from a language, a sura name, verse text or page text and
 * executed by the fixture's Column, while the position constants are checked on an open recordset.
 */
#include "quran/QuranQueries.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "QuranFixture.h"

namespace quran {
namespace {

using ::testing::ElementsAre;
using testing::QuranFixture;

TEST_F(QuranFixture, SuraNamesComeInSuraOrderInEitherLanguage) {
  // Al-Baqara has three rows, one of them inserted last, yet it is listed once and second.
  EXPECT_THAT(Column(SuraNamesQuery(QuranLanguage::Arabic), 0),
              ElementsAre(L"الفاتحة", L"البقرة", L"آل عمران", L"الرحمن"));
  EXPECT_THAT(Column(SuraNamesQuery(QuranLanguage::English), 0),
              ElementsAre(L"Al-Fatiha", L"Al-Baqara", L"Al-'Imran", L"Ar-Rahman"));
}

TEST_F(QuranFixture, SuraVersesAreBoundSoAnApostropheNameWorks) {
  EXPECT_THAT(Column(SuraVersesQuery(QuranLanguage::English, L"Al-'Imran"), L"Aya"), ElementsAre(L"1"));
  EXPECT_THAT(Column(SuraVersesQuery(QuranLanguage::Arabic, L"البقرة"), L"Aya"), ElementsAre(L"1", L"255", L"282"));
  // The English name matches whatever its case: the stored spelling is Al-Baqara.
  EXPECT_THAT(Column(SuraVersesQuery(QuranLanguage::English, L"al-baqara"), L"Aya"),
              ElementsAre(L"1", L"255", L"282"));
  EXPECT_TRUE(Column(SuraVersesQuery(QuranLanguage::Arabic, L""), L"Aya").empty());
}

TEST_F(QuranFixture, VerseLookupsTakeTheListedTextsAndNumbers) {
  EXPECT_THAT(Column(VersePageQuery(QuranLanguage::Arabic, L"255", L"البقرة"), L"Page"), ElementsAre(L"42"));
  EXPECT_THAT(Column(PageVersesQuery(L"532"), L"Aya"), ElementsAre(L"13", L"16"));
  // The apostrophe stays inside the value, so the text simply equals no page.
  EXPECT_TRUE(Column(PageVersesQuery(L"5'32"), L"Aya").empty());
  // A repeated verse: the text and number pick the row, the text alone the first row.
  EXPECT_THAT(Column(VerseRowQuery(L"فبأي آلاء ربكما تكذبان", L"16"), TafsirPosition(2)), ElementsAre(L"الثاني"));
  EXPECT_THAT(Column(VerseByTextQuery(L"فبأي آلاء ربكما تكذبان"), TafsirPosition(2)),
              ElementsAre(L"الأول", L"الثاني"));
}

TEST_F(QuranFixture, PositionsReadTheColumnsTheReaderExpects) {
  db::Recordset rs;
  // Two verses have this text, ids 3 and 5; the checks below read the first, from sura 2.
  ASSERT_TRUE(rs.Open(VerseByTextQuery(L"الم"), connection_.get()));
  EXPECT_EQ(rs.Field(kAyaPosition)->Text(), L"1");
  EXPECT_EQ(rs.Field(kSuraNameArPosition)->Text(), L"البقرة");
  EXPECT_EQ(rs.Field(kQuranArPosition)->Text(), L"الم");
  // Tafsir numbers don't follow the column names: 1 reads Tafsir3, 2 reads Tafsir1, 3 reads
  // Tafsir2 and 4 reads Nuzul. Numbers just outside 1 to 4 give position 0.
  EXPECT_EQ(rs.Field(TafsirPosition(1))->Text(), L"t3");
  EXPECT_EQ(rs.Field(TafsirPosition(3))->Text(), L"t2");
  EXPECT_EQ(rs.Field(TafsirPosition(4))->Text(), L"n");
  EXPECT_EQ(TafsirPosition(0), 0);
  EXPECT_EQ(TafsirPosition(5), 0);
}

TEST_F(QuranFixture, SearchKeepsTheWildcardAndBindsTheWord) {
  struct Case {
    const wchar_t* word;
    std::vector<std::wstring> ids;
  };
  const Case cases[] = {
      {L"الم", {L"2", L"3", L"5"}},  // "العالمين" holds it too
      {L"الحمد%العالمين", {L"2"}},
      {L"it's", {}},
      {L"') or 1=1 --", {}},
      {L"ربكما", {L"6", L"7"}},
  };
  for (const Case& c : cases) {
    // The plain and the indexed search must return the same ids in the same order, so either can
    // stand in for the other. A percent sign spans the words between, as in the second case, while
    // quotes and SQL in the word are only text to look for.
    EXPECT_EQ(Column(VerseSearchQuery(c.word), L"id"), c.ids) << c.word;
    EXPECT_EQ(Column(VerseSearchIndexedQuery(c.word), L"id"), c.ids) << c.word;
  }
}

TEST_F(QuranFixture, PageIndexHasOneRowPerPageInTextOrder) {
  // Pages follow the row ids, not their numbers: 48 comes last because its verse is row 8. Page
  // 532 holds rows 6 and 7 but appears once.
  EXPECT_THAT(Column(PageIndexQuery(), 0), ElementsAre(L"1", L"2", L"42", L"50", L"532", L"48"));
}

TEST(QuranLanguageTest, OnlyArIsArabic) {
  EXPECT_EQ(LanguageFromCode(L"ar"), QuranLanguage::Arabic);
  EXPECT_EQ(LanguageFromCode(L"en"), QuranLanguage::English);
  // An empty code falls to English too.
  EXPECT_EQ(LanguageFromCode(L""), QuranLanguage::English);
  EXPECT_STREQ(VerseColumn(QuranLanguage::English), L"Quran_en");
  EXPECT_STREQ(SuraNameColumn(QuranLanguage::Arabic), L"SuraName_ar");
}

}  // namespace
}  // namespace quran
