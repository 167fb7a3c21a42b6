/*
 * Checks how DetailOfResult turns one search row into the detail shown for it. The row's title
 * decides which lookup runs and which grader is named, and the row's text then finds chapter,
 * number and commentary. When bk quotes the title, the row's own cells take precedence. The second
 * argument is the source found earlier, which bkSource falls back to.
 */
#include "hadith/search/ResultDetail.h"

#include <gtest/gtest.h>

#include "HadithFixture.h"
#include "hadith/HadithTexts.h"

namespace hadith {
namespace {

using testing::HadithFixture;

// Rebuilds the fixture's text for one hadith of a collection. Lookups go by text, so it must agree
// with the stored text letter for letter.
std::wstring SourceText(const wchar_t* title, int id) {
  return L"نص تجريبي: الحديث " + std::to_wstring(id) + L" من " + title + L"، عن النبي صلى الله عليه وسلم متن تجريبي.";
}

// Also false when there is no commentary at all, so one check covers both its presence and its
// content.
bool Holds(const std::optional<std::wstring>& text, const std::wstring& part) {
  return text && text->find(part) != std::wstring::npos;
}

TEST_F(HadithFixture, AGradedRowShowsItsOwnCellsWithoutLookups) {
  // The text "نص" is only a stub: everything expected here comes from the row's cells and its
  // title.
  const ResultDetail d =
      DetailOfResult({L"نص", kGradedSearchTitles[0], L"حسن", L" ج/ص : 1 / 104", {}, {}}, L"", connection);
  EXPECT_EQ(d.source, kGradedSearchTitles[0]);
  EXPECT_EQ(d.grade, L"حسن");
  EXPECT_EQ(d.grader, GraderNameA);
  EXPECT_EQ(d.number, L" ج/ص : 1 / 104");
  EXPECT_EQ(d.chapter + d.commentaryTitle + d.narrator, L"");
  EXPECT_FALSE(d.commentary);
  // The grader follows the title: title 0 gives GraderNameA and title 4 gives GraderNameB, even
  // with an empty grade.
  EXPECT_EQ(DetailOfResult({L"نص", kGradedSearchTitles[4], L"", L"7", {}, {}}, L"", connection).grader, GraderNameB);
}

TEST_F(HadithFixture, TheFirstCollectionIsFoundByItsWholeTrimmedText) {
  // bk quotes the first collection by its title, so the row's own cells replace grade, grader and number.
  const ResultDetail found =
      DetailOfResult({L"  " + SourceText(kTitleB1, 5) + L" ", kTitleB1, kSoundGrade, {}, {}, {}}, L"", connection);
  // The row's text has extra spaces at both ends, yet hadith 5 is found, because the text is
  // trimmed before it is compared.
  EXPECT_EQ(found.source, kTitleB1);
  EXPECT_EQ(found.chapter, L"باب تجريبي 5");
  EXPECT_TRUE(Holds(found.commentary, L"لشرح الحديث 5:"));
  EXPECT_EQ(found.commentaryTitle, L"");
  EXPECT_EQ(found.grade, kSoundGrade);
  // The number stays empty although hadith 5 was found, because the row's own empty cell wins.
  EXPECT_EQ(found.number, L"");
  EXPECT_EQ(found.bkSource, kTitleB1);

  // A text that is not found leaves the chapter empty and the commentary unset, while the call
  // still returns a detail.
  const ResultDetail missing = DetailOfResult({L"نص غير موجود", kTitleB1, kSoundGrade, {}, {}, {}}, L"", connection);
  EXPECT_EQ(missing.chapter, L"");
  EXPECT_FALSE(missing.commentary);

  // A text with a quote is found like any other.
  const std::wstring quoted = L"نص تجريبي فيه 'اقتباس' و100% وشرطة_سفلية، صلى الله عليه وسلم.";
  const ResultDetail withQuote = DetailOfResult({quoted, kTitleB1, kSoundGrade, {}, {}, {}}, L"", connection);
  EXPECT_EQ(withQuote.chapter, L"باب تجريبي مكرر");
  EXPECT_TRUE(Holds(withQuote.commentary, L"لشرح الحديث 13:"));
}

TEST_F(HadithFixture, ASourceCollectionWithCommentaryIsFoundByContainedText) {
  // The row brings only text, title and grade. The lookup adds number 4, the chapter and the
  // commentary, and the title supplies the grader.
  const ResultDetail found =
      DetailOfResult({SourceText(kTitleB3, 4), kTitleB3, L"صحيح (تخريج تجريبي)", {}, {}, {}}, L"", connection);
  EXPECT_EQ(found.commentaryTitle, kCommentaryB3);
  EXPECT_EQ(found.source, kTitleB3);
  EXPECT_EQ(found.grade, L"صحيح (تخريج تجريبي)");
  EXPECT_EQ(found.grader, GraderNameA);
  EXPECT_EQ(found.chapter, L"باب تجريبي 4");
  EXPECT_EQ(found.number, L"4");
  EXPECT_TRUE(Holds(found.commentary, L"لشرح الحديث 4:"));

  // What depends on the title alone (source, grader, commentary title) is filled even without a
  // match; what depends on the text stays empty.
  const ResultDetail missing = DetailOfResult({L"نص آخر", kTitleB3, L"", {}, {}, {}}, L"", connection);
  EXPECT_EQ(missing.commentaryTitle, kCommentaryB3);
  EXPECT_EQ(missing.source, kTitleB3);
  EXPECT_EQ(missing.grader, GraderNameA);
  EXPECT_EQ(missing.chapter + missing.number, L"");
  EXPECT_FALSE(missing.commentary);
}

TEST_F(HadithFixture, GradedLookupsAndTheTenthCollection) {
  const ResultDetail shade = DetailOfResult(
      {L"نص تجريبي: الحديث 2 من المجموعة c12", kGradedSearchTitles[11], L"حسن", {}, {}, {}}, L"", connection);
  // The title carries a leading space in the list, but the source is shown without it.
  EXPECT_EQ(shade.source, L"ظلال الجنة");
  EXPECT_EQ(shade.number, L"2");
  // Titles are compared exactly: without its leading space this one is not recognised, and the
  // source stays empty.
  EXPECT_EQ(DetailOfResult({L"x", L"ظلال الجنة", L"حسن", {}, {}, {}}, L"", connection).source, L"");
  // The quoted word alone is enough to find number 5, since the stored text only has to contain
  // the row's text.
  const ResultDetail quoted =
      DetailOfResult({L"'اقتباس'", kGradedSearchTitles[12], L"", {}, {}, {}}, L"", connection);
  EXPECT_EQ(quoted.number, L"5");

  const ResultDetail tenth =
      DetailOfResult({SourceText(kTitleB9, 3), kTitleB9, L"ضعيف", L"3", {}, {}}, L"", connection);
  EXPECT_EQ(tenth.grader, GraderNameB);
  EXPECT_EQ(tenth.source, kTitleB9);
  EXPECT_EQ(tenth.chapter, L"باب تجريبي 3");
  EXPECT_EQ(tenth.number, L"3");
  // When the text is not found, the number from the row itself is kept.
  EXPECT_EQ(DetailOfResult({L"غير موجود", kTitleB9, L"", L"77", {}, {}}, L"", connection).number, L"77");
}

TEST_F(HadithFixture, SourcedRowsShowTheirOwnCellsAndNarrator) {
  // No collection step knows this title, so source, grade, grader, number and narrator all come
  // straight from the row.
  const HadithResultRow unknown{L"نص تجريبي منقول من مصدر مذكور، صلى الله عليه وسلم.", L"مصدر تجريبي", L"صحيح",
                                L"15", L"محدث تجريبي", L"راو تجريبي"};
  const ResultDetail d = DetailOfResult(unknown, L"", connection);
  EXPECT_EQ(d.source, L"مصدر تجريبي");
  EXPECT_EQ(d.grade, L"صحيح");
  EXPECT_EQ(d.grader, L"محدث تجريبي");
  EXPECT_EQ(d.number, L"15");
  EXPECT_EQ(d.narrator, L"راو تجريبي");
  EXPECT_EQ(d.chapter + d.commentaryTitle, L"");
  EXPECT_FALSE(d.commentary);

  // Quoted from the first collection: its step finds chapter and commentary, the row's cells win the rest.
  const HadithResultRow fromB1{SourceText(kTitleB1, 1), kTitleB1, L"صحيح", L"1", L"محدث تجريبي", L"راو تجريبي"};
  const ResultDetail b1 = DetailOfResult(fromB1, L"", connection);
  EXPECT_EQ(b1.chapter, L"باب تجريبي 1");
  EXPECT_TRUE(Holds(b1.commentary, L"لشرح الحديث 1:"));
  // The first collection leaves the commentary title empty even when a commentary is found, unlike
  // kTitleB3, which sets kCommentaryB3.
  EXPECT_EQ(b1.commentaryTitle, L"");
  EXPECT_EQ(b1.grader, L"محدث تجريبي");
  EXPECT_EQ(b1.narrator, L"راو تجريبي");

  // A title bk does not quote keeps the source found before.
  EXPECT_EQ(DetailOfResult({L"x", L"غير معروف", {}, {}, {}, {}}, L"مصدر سابق", connection).bkSource, L"مصدر سابق");
}

}  // namespace
}  // namespace hadith
