/*
 * Checks the two list searches, SearchGradedBooks and SearchNineBooks, against the fixture
 * database. The first tests pin row order, number cells, grades and wildcards with literal values.
 * The last one compares both searches with plain table scans written here, which rebuild the same
 * rows one table at a time. Whole row lists are compared, so a scan must agree with its search in
 * order and in every cell, not only in the texts found.
 */
#include "hadith/search/ListSearch.h"

#include <gtest/gtest.h>

#include "HadithFixture.h"
#include "hadith/HadithTexts.h"

namespace hadith {
namespace {

using testing::HadithFixture;

// These two are grades as the fixture's "tak" cells hold them, unlike kSoundGrade, which b1 and m1
// rows get without reading any cell.
const std::wstring kSound = L"صحيح (تخريج تجريبي)";
const std::wstring kWeak = L"ضعيف (تخريج تجريبي)";

// Reduces the rows to their book titles, so one comparison checks order, omissions and repeats
// together.
std::vector<std::wstring> Books(const HadithResultRows& rows) {
  std::vector<std::wstring> books;
  for (const auto& row : rows) books.push_back(row.book);
  return books;
}

TEST_F(HadithFixture, TheGradedSearchListsTheFourteenCollectionsInOrderThenTheSourcedTable) {
  const HadithResultRows rows = SearchGradedBooks(L"الحديث 4 من", connection);
  // Titles 8 and 9 are left out because c9 and c10 give no row for this word. From there on a
  // row's index is two below its title's index.
  const std::vector<std::wstring> expected = {kGradedSearchTitles[0], kGradedSearchTitles[1], kGradedSearchTitles[2],
                                              kGradedSearchTitles[3], kGradedSearchTitles[4], kGradedSearchTitles[5],
                                              kGradedSearchTitles[6], kGradedSearchTitles[7], kGradedSearchTitles[10],
                                              kGradedSearchTitles[11], kGradedSearchTitles[12],
                                              kGradedSearchTitles[13]};
  EXPECT_EQ(Books(rows), expected);
  // Number cells: volume and page, the number, the number with volume and page, nothing.
  EXPECT_EQ(rows[0].number, L" ج/ص : 1 / 104");
  EXPECT_EQ(rows[2].number, L"4");
  EXPECT_EQ(rows[3].number, L"4 ج/ص : 1 / 104");
  EXPECT_EQ(rows[4].number, L"4");
  // From c6 on the number cell stays empty; only c1 to c5 fill it.
  EXPECT_EQ(rows[5].number, L"");
  EXPECT_EQ(rows[0].grade, kSound);
  // Row 9 is title 11, from c12. The leading space belongs to the title.
  EXPECT_EQ(rows[9].book, L" ظلال الجنة");
  // Joining the two cells checks in one step that both are empty.
  for (const auto& row : rows) EXPECT_EQ(row.grader + row.narrator, L"");
}

TEST_F(HadithFixture, SourcedHadithsCarryTheirOwnCells) {
  const HadithResultRows rows = SearchGradedBooks(L"منقول", connection);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], (HadithResultRow{L"نص تجريبي منقول من مصدر مذكور، صلى الله عليه وسلم.", L"مصدر تجريبي",
                                      L"صحيح", L"15", L"محدث تجريبي", L"راو تجريبي"}));
  EXPECT_EQ(rows[1].grader, L"");
  EXPECT_EQ(rows[1].narrator, L"راو تجريبي آخر");
}

TEST_F(HadithFixture, TheNineBooksTakeGradesFromTheGradedEditionsAndListC5UnderB9) {
  const HadithResultRows rows = SearchNineBooks(L"الحديث 2 من", connection);
  // The c5 rows come last and carry kTitleB9, although their table is one of the graded ones.
  const std::vector<std::wstring> expected = {kTitleB1, kTitleM1, kTitleB3, kTitleB4, kTitleB5, kTitleB6, kTitleB9};
  EXPECT_EQ(Books(rows), expected);
  // Rows of b1 and m1 get this fixed grade; no graded text is looked up for them.
  EXPECT_EQ(rows[0].grade, kSoundGrade);
  EXPECT_EQ(rows[1].grade, kSoundGrade);
  EXPECT_EQ(rows[2].grade, L"");  // b3's hadith 2 is in no graded text
  EXPECT_EQ(rows[3].grade, kSound);
  EXPECT_EQ(rows[6].text, L"نص تجريبي: الحديث 2 من سنن الدارمي، عن النبي صلى الله عليه وسلم متن تجريبي.");
  EXPECT_EQ(rows[6].grade, kSound);
  EXPECT_EQ(rows[6].number, L"2");
  EXPECT_EQ(SearchNineBooks(L"الحديث 3 من سنن الترمذي", connection)[0].grade, kWeak);
  for (const auto& row : rows) EXPECT_EQ(row.grader + row.narrator, L"");
}

TEST_F(HadithFixture, WordsAreBoundWithTheirWildcards) {
  // "%" lists every row that has a text; a quote is a letter; an injection attempt is only a word.
  // c1 to c5: 44; c6 to c14: 34 (a Null text and an empty table list nothing); bk: 3.
  EXPECT_EQ(SearchGradedBooks(L"%", connection).size(), 81u);
  // b1: 14 (one Null text); m1 and b3 to b6: 45; c5: 9.
  EXPECT_EQ(SearchNineBooks(L"%", connection).size(), 68u);
  EXPECT_EQ(SearchGradedBooks(L"'اقتباس'", connection).size(), 1u);
  EXPECT_EQ(SearchNineBooks(L"'اقتباس'", connection).size(), 1u);
  EXPECT_TRUE(SearchGradedBooks(L"x' OR '1'='1", connection).empty());
  EXPECT_TRUE(SearchNineBooks(L"x' OR '1'='1", connection).empty());
  // "_" stands for any one character, so this needs "50" followed by one more character of
  // whatever kind.
  EXPECT_EQ(SearchGradedBooks(L"50_", connection).size(), 1u);
}

// The same lists by scanning each table with "like" and looking each hit's grade up on its own.
HadithResultRows ScannedGradedBooks(const std::wstring& word, db::Connection& connection) {
  HadithResultRows rows;
  db::Recordset scan;
  // Reads a cell of the row the scan stands on. A Null or unavailable value becomes empty text, so
  // tables with different columns can share the code below.
  auto cell = [&](const wchar_t* column) {
    auto value = scan.Field(column);
    return value && !value->IsNull() ? value->Text() : std::wstring();
  };
  // Numbers 1 to 14 are c1 to c14 and 15 is bk, which puts the sourced rows at the end of the
  // list.
  for (int n = 1; n <= 15; ++n) {
    const std::wstring table = n == 15 ? L"bk" : L"c" + std::to_wstring(n);
    // The word is bound between two "%", so wildcards inside it keep working while quotes stay
    // plain letters. Ordering by rowid makes the sequence definite, and a table that fails to open
    // adds no rows.
    if (!scan.Open(db::Sql(L"select * from " + table + L" where nass like '%' || ? || '%' order by rowid").Bind(word),
                   &connection))
      continue;
    for (; !scan.Eof(); scan.MoveNext()) {
      if (scan.Field(L"NASS")->IsNull()) continue;
      if (n == 15) {
        rows.push_back({cell(L"NASS"), cell(L"masdare"), cell(L"daraja"), cell(L"nu"), cell(L"mohadith"),
                        cell(L"rawi")});
        continue;
      }
      const std::wstring volumePage = L" ج/ص : " + cell(L"part") + L" / " + cell(L"Page");
      // c1 and c2 show volume and page, c3 and c5 the number, c4 both. For number 4 on page 104 of
      // volume 1, c4 gives "4 ج/ص : 1 / 104"; the space in between comes from volumePage.
      const std::wstring number = n <= 2 ? volumePage : n == 4 ? cell(L"nu") + volumePage
                                                      : n == 3 || n == 5 ? cell(L"nu") : L"";
      rows.push_back({cell(L"NASS"), kGradedSearchTitles[n - 1], cell(L"tak"), number, {}, {}});
    }
  }
  return rows;
}

HadithResultRows ScannedNineBooks(const std::wstring& word, db::Connection& connection) {
  HadithResultRows rows;
  const wchar_t* tables[] = {L"b1", L"m1", L"b3", L"b4", L"b5", L"b6", L"c5"};
  const wchar_t* titles[] = {kTitleB1, kTitleM1, kTitleB3, kTitleB4, kTitleB5, kTitleB6, kTitleB9};
  // The block number indexes both arrays, so tables and titles must stay in step. It also decides
  // below where the grade comes from.
  for (int block = 0; block < 7; ++block) {
    db::Recordset scan;
    // In c5 the word is matched against "nass", but the text listed is "taraf". A c5 row can
    // therefore match and still be skipped below when its "taraf" is Null.
    const std::wstring column = block == 6 ? L"nass" : L"taraf";
    if (!scan.Open(db::Sql(std::wstring(L"select * from ") + tables[block] + L" where " + column +
                           L" like '%' || ? || '%' order by rowid")
                       .Bind(word),
                   &connection))
      continue;
    for (; !scan.Eof(); scan.MoveNext()) {
      if (scan.Field(L"taraf")->IsNull()) continue;
      HadithResultRow row{scan.Field(L"taraf")->Text(), titles[block], {}, {}, {}, {}};
      if (block < 2) row.grade = kSoundGrade;
      if (block == 6) {
        row.grade = scan.Field(L"tak")->Text();
        row.number = scan.Field(L"nu")->Text();
      }
      if (block >= 2 && block < 6) {
        db::Recordset grade;
        // Blocks 2 to 5 (b3 to b6) are graded from c1 to c4: block 2 reads c1. The earliest graded
        // text that contains the whole row text wins. instr takes "%" and "_" literally, where
        // "like" would treat them as wildcards. Without a match the grade stays empty.
        grade.Open(db::Sql(L"select tak from c" + std::to_wstring(block - 1) +
                           L" where instr(nass, ?) > 0 order by rowid limit 1")
                       .Bind(row.text),
                   &connection);
        if (!grade.Eof()) row.grade = grade.Field(L"tak")->Text();
      }
      rows.push_back(std::move(row));
    }
  }
  return rows;
}

TEST_F(HadithFixture, TheIndexedSearchesGiveTheRowsOfAWholeTableScan) {
  // The words mix a number, common text, bare wildcards, spaces, Latin capitals and a quoted word,
  // so that shortcuts in the searches must still agree with the scan.
  for (const wchar_t* word : {L"الحديث 40000", L"تجريبي", L"%", L"_", L"نص", L"  ", L"C7", L"اقتباس", L"50%"}) {
    EXPECT_EQ(SearchGradedBooks(word, connection), ScannedGradedBooks(word, connection)) << word;
    EXPECT_EQ(SearchNineBooks(word, connection), ScannedNineBooks(word, connection)) << word;
  }
  // SQLite's "like" ignores the case of Latin letters, so both spellings must find the same four
  // rows.
  EXPECT_EQ(SearchGradedBooks(L"c7", connection).size(), 4u);
  EXPECT_EQ(SearchGradedBooks(L"C7", connection).size(), 4u);
}

}  // namespace
}  // namespace hadith
