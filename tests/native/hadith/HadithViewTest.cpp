/*
 * Checks what is shown for a chosen hadith. For source collections, a tree key is turned into a
 * row and its kitab, commentary and grade are gathered into one view; for graded collections, a
 * recordset is opened and its current row is read. Tests share the fixture's connection and
 * recordset, so each open or read replaces what the recordset held before. The last test covers
 * the lookup of collections by title and entry.
 */
#include "hadith/collections/HadithView.h"

#include <gtest/gtest.h>

#include "HadithFixture.h"
#include "hadith/HadithTexts.h"

namespace hadith {
namespace {

using testing::HadithFixture;

// Only for entries that have a source collection: the lookup returns null for others, such as 1
// and 11.
const SourceCollection& Entry(int entry) { return *SourceCollectionOfEntry(entry); }

// The key is F and the hadith's number. Grade and grader are this collection's own constants, not
// looked up as for entries 4 and 10.
TEST_F(HadithFixture, AHadithOfTheFirstCollectionShowsEveryField) {
  HadithView view = ReadSourceHadith(Entry(2), L"F5", recordset, connection);
  EXPECT_NE(view.text.find(L"الحديث 5 من صحيح البخاري"), std::wstring::npos);
  EXPECT_EQ(view.number, L"5");
  EXPECT_EQ(view.chapter, L"باب تجريبي 5");
  EXPECT_EQ(view.kitab, L"كتاب تجريبي 2 من صحيح البخاري");
  EXPECT_EQ(view.source, kTitleB1);
  EXPECT_EQ(view.grade, kGradeB1);
  EXPECT_EQ(view.grader, kCompilerB1);
  EXPECT_EQ(view.commentaryTitle, kCommentaryB1);
  EXPECT_NE(view.commentary.find(L"#عبارة مميزة@"), std::wstring::npos);
}

// The hadith's text is the link to the graded edition, which supplies both grade and grader. A
// miss empties the grade but must not stop the commentary from being read.
TEST_F(HadithFixture, GradesComeFromTheGradedEditionByWholeText) {
  HadithView four = ReadSourceHadith(Entry(4), L"F1", recordset, connection);
  EXPECT_EQ(four.grade, L"صحيح (تخريج تجريبي)");
  EXPECT_EQ(four.grader, GraderNameA);
  EXPECT_EQ(four.commentaryTitle, kCommentaryB3);
  // The b3 hadith 2 is in no graded text: the rest is shown without a grade.
  HadithView missing = ReadSourceHadith(Entry(4), L"F2", recordset, connection);
  EXPECT_EQ(missing.grade, L"");
  EXPECT_EQ(missing.number, L"2");
  EXPECT_FALSE(missing.commentary.empty());
  HadithView ten = ReadSourceHadith(Entry(10), L"F3", recordset, connection);
  EXPECT_EQ(ten.grade, L"ضعيف (تخريج تجريبي)");
  EXPECT_EQ(ten.grader, GraderNameB);
  EXPECT_EQ(ten.source, kSourceCaptionB9);
  EXPECT_EQ(ten.commentaryTitle, L"");
}

TEST_F(HadithFixture, LookupsAreBoundSoQuotesAndWildcardsAreLetters) {
  // Hadith 13 holds "'", "%" and "_": it is found, its kitab and commentary too.
  HadithView quoted = ReadSourceHadith(Entry(2), L"F13", recordset, connection);
  EXPECT_NE(quoted.text.find(L"'اقتباس'"), std::wstring::npos);
  EXPECT_EQ(quoted.kitab, L"كتاب تجريبي 2 من صحيح البخاري");
  EXPECT_FALSE(quoted.commentary.empty());
  // A grade lookup takes "%" and "_" literally: a text that only a wildcard would match finds no grade.
  db::Recordset graded;
  // instr compares literally, where like would take % and _ as wildcards. The empty result
  // confirms that no c1 text holds either sign.
  ASSERT_TRUE(graded.Open(db::Sql(L"select * from c1 where instr(nass, '%') > 0 or instr(nass, '_') > 0"),
                          &connection));
  EXPECT_TRUE(graded.Eof());
}

// F12 has a node in the tree but still gives an empty view. F1x must not be read as F1: anything
// after the digits makes the key invalid. A hadith without a chapter title, F11, is still shown.
TEST_F(HadithFixture, NodesThatAreNoShownHadithShowNothing) {
  for (const wchar_t* key : {L"Main", L"G1", L"F", L"F12", L"F999", L"F1x", L"first"})
    EXPECT_EQ(ReadSourceHadith(Entry(2), key, recordset, connection), HadithView{}) << key;
  HadithView untitled = ReadSourceHadith(Entry(2), L"F11", recordset, connection);
  EXPECT_EQ(untitled.chapter, L"");
  EXPECT_EQ(untitled.number, L"11");
  HadithView eight = ReadSourceHadith(Entry(9), L"F1", recordset, connection);
  EXPECT_EQ(eight.source, kTitleB7);
}

// Opening leaves the recordset on the first row, and ReadGradedRow reads whichever row is current.
// Titles are indexed from 0, so kGradedTitles[8] belongs to c9.
TEST_F(HadithFixture, GradedRowsOpenOnTheFirstAndNullsEmptyOnlyTheirField) {
  const GradedCollection& c9 = *GradedCollectionTitled(kGradedTitles[8]);
  ASSERT_TRUE(OpenGradedCollection(c9, recordset, connection));
  auto first = ReadGradedRow(c9, recordset);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->number, L"7");
  EXPECT_EQ(first->source, kGradedTitles[8]);
  EXPECT_EQ(first->grader, GraderNameA);

  const GradedCollection& c5 = *GradedCollectionTitled(kGradedTitles[4]);
  ASSERT_TRUE(OpenGradedCollection(c5, recordset, connection));
  EXPECT_EQ(ReadGradedRow(c5, recordset)->grader, GraderNameB);

  const GradedCollection& c10 = *GradedCollectionTitled(kGradedTitles[9]);
  ASSERT_TRUE(OpenGradedCollection(c10, recordset, connection));
  // An empty collection opens successfully; the missing row shows only in the empty result of the
  // read.
  EXPECT_FALSE(ReadGradedRow(c10, recordset));

  const GradedCollection& c6 = *GradedCollectionTitled(kGradedTitles[5]);
  ASSERT_TRUE(OpenGradedCollection(c6, recordset, connection));
  // The last row of c6 has no text and the one before it no grade; in each, the other fields must
  // still be read.
  ASSERT_TRUE(recordset.MoveLast());
  auto noText = ReadGradedRow(c6, recordset);
  EXPECT_EQ(noText->text, L"");
  EXPECT_EQ(noText->grade, L"صحيح (تخريج تجريبي)");
  EXPECT_EQ(noText->number, L"6");
  ASSERT_TRUE(recordset.MovePrevious());
  auto noGrade = ReadGradedRow(c6, recordset);
  EXPECT_EQ(noGrade->grade, L"");
  EXPECT_EQ(noGrade->grader, GraderNameA);
  EXPECT_EQ(noGrade->number, L"5");
}

// One space before or after a title is enough to miss, and a miss gives null.
TEST(HadithCollectionsTest, TitlesMatchExactly) {
  EXPECT_EQ(SourceCollectionTitled(kTitleB1)->hadithTable, std::wstring(L"b1"));
  EXPECT_EQ(SourceCollectionTitled(std::wstring(kTitleB1) + L" "), nullptr);
  EXPECT_EQ(GradedCollectionTitled(L" ظلال الجنة"), nullptr);
  EXPECT_EQ(GradedCollectionTitled(L"ظلال الجنة")->table, std::wstring(L"c12"));
  EXPECT_EQ(SourceCollectionOfEntry(8)->hadithTable, std::wstring(L"b8"));
  EXPECT_EQ(SourceCollectionOfEntry(9)->hadithTable, std::wstring(L"b7"));
  EXPECT_EQ(SourceCollectionOfEntry(1), nullptr);
  EXPECT_EQ(SourceCollectionOfEntry(11), nullptr);
  // The commentary header post relies on this length: 28 characters and two runs of 3 dashes make
  // its 34.
  EXPECT_EQ(std::wstring(kCommentaryB1).size(), 28u);
}

}  // namespace
}  // namespace hadith
