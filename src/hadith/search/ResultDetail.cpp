/*
 * Turns a chosen result row into what the hadith view shows. The row's book title picks an entry
 * of kEntries, and the entry's kind decides how RunEntry finds the hadith again and which captions
 * it sets. The number found there then leads to the commentary. Last, a title that matches the bk
 * source replaces the captions with the row's own values. One recordset serves all these lookups,
 * so each result is copied into the detail before the next query opens.
 */
#include "hadith/search/ResultDetail.h"

#include <iterator>
#include <string_view>

#include "db/Recordset.h"
#include "hadith/HadithTexts.h"
#include "ui/LeadingNumber.h"

namespace hadith {
namespace {

// How an entry finds its hadith again.
enum class Kind { RowOnly, Exact, Contains, Graded, RowThenLookup };

// One collection's lookup recipe. RunEntry uses table, commentaryTable and fixedGrade of an Exact
// entry without testing them, so none of the three may be nullptr there.
struct Entry {
  const wchar_t* title;
  Kind kind;
  const wchar_t* table;            // looked up in: taraf of a source table, nass of a graded one
  const wchar_t* commentaryTable;  // nullptr: none
  const wchar_t* commentaryTitle;
  const wchar_t* fixedGrade;  // nullptr: the row's grade
  const wchar_t* grader;
  const wchar_t* source;  // the title shown as source
};

// Takes the collection's number counted from 1: G(1) is the title at index 0.
constexpr const wchar_t* G(int n) { return kGradedSearchTitles[n - 1]; }

// The titles are the same constants the list searches write into the book cell; a title changed on
// one side only would no longer find its entry.
const Entry kEntries[] = {
    {G(1), Kind::RowOnly, nullptr, nullptr, L"", nullptr, GraderNameA, G(1)},
    {G(2), Kind::RowOnly, nullptr, nullptr, L"", nullptr, GraderNameA, G(2)},
    {G(3), Kind::RowOnly, nullptr, nullptr, L"", nullptr, GraderNameA, G(3)},
    {G(4), Kind::RowOnly, nullptr, nullptr, L"", nullptr, GraderNameA, G(4)},
    {G(5), Kind::RowOnly, nullptr, nullptr, L"", nullptr, GraderNameB, G(5)},
    {kTitleB1, Kind::Exact, L"b1", L"ch1", kCommentaryB1, kGradeB1, kCompilerB1, kTitleB1},
    {kTitleM1, Kind::Exact, L"m1", L"ch2", kCommentaryM1, kGradeM1, kCompilerM1, kTitleM1},
    {kTitleB3, Kind::Contains, L"b3", L"ch3", kCommentaryB3, nullptr, GraderNameA, kTitleB3},
    {kTitleB4, Kind::Contains, L"b4", L"ch4", kCommentaryB4, nullptr, GraderNameA, kTitleB4},
    {kTitleB5, Kind::Contains, L"b5", L"ch5", kCommentaryB5, nullptr, GraderNameA, kTitleB5},
    {kTitleB6, Kind::Contains, L"b6", L"ch6", kCommentaryB6, nullptr, GraderNameA, kTitleB6},
    {kTitleB8, Kind::Contains, L"b8", nullptr, L"", nullptr, GraderNameA, kTitleB8},
    {G(6), Kind::Graded, L"c6", nullptr, L"", nullptr, GraderNameA, G(6)},
    {G(7), Kind::Graded, L"c7", nullptr, L"", nullptr, GraderNameA, G(7)},
    {G(8), Kind::Graded, L"c8", nullptr, L"", nullptr, GraderNameA, G(8)},
    {G(9), Kind::Graded, L"c9", nullptr, L"", nullptr, GraderNameA, G(9)},
    {G(10), Kind::Graded, L"c10", nullptr, L"", nullptr, GraderNameA, G(10)},
    {G(11), Kind::Graded, L"c11", nullptr, L"", nullptr, GraderNameA, G(11)},
    // Shown as source without the title's leading blank, as the tree names it.
    {G(12), Kind::Graded, L"c12", nullptr, L"", nullptr, GraderNameA, kGradedTitles[11]},
    {G(13), Kind::Graded, L"c13", nullptr, L"", nullptr, GraderNameA, G(13)},
    {G(14), Kind::Graded, L"c14", nullptr, L"", nullptr, GraderNameA, G(14)},
    {kTitleB9, Kind::RowThenLookup, L"b9", nullptr, L"", nullptr, GraderNameB, kTitleB9},
};

// The title must match to the letter, blanks and case included; nullptr means the row belongs to
// no entry.
const Entry* EntryTitled(std::wstring_view title) {
  for (const Entry& entry : kEntries)
    if (title == entry.title) return &entry;
  return nullptr;
}

std::wstring Cell(const db::Recordset& rows, const wchar_t* column) {
  auto value = rows.Field(column);
  return value && !value->IsNull() ? value->Text() : std::wstring();
}

// The first record, when it has a value in the tested column.
bool FindFirst(db::Recordset& rows, db::Connection& connection, db::Sql sql, const wchar_t* tested) {
  // On success the recordset still stands on the record found, so callers read its other columns
  // with Cell right after.
  if (!rows.Open(sql, &connection, db::CursorType::Static, db::LockType::ReadOnly) || rows.Eof()) return false;
  auto value = rows.Field(tested);
  return value && !value->IsNull();
}

// Unlike "like", instr has no wildcards, so a "%" in the hadith matches only itself. The caller
// binds the text; the lowest rowid wins when several rows hold it.
db::Sql ContainsQuery(const std::wstring& table, const wchar_t* column) {
  return db::Sql(L"select * from " + table + L" where instr(" + column + L", ?) > 0 order by rowid limit 1");
}

// Cuts spaces only, no tabs or line breaks; a text of nothing but spaces becomes empty.
std::wstring TrimBlanks(std::wstring_view text) {
  const size_t first = text.find_first_not_of(L' ');
  if (first == std::wstring_view::npos) return {};
  return std::wstring(text.substr(first, text.find_last_not_of(L' ') - first + 1));
}

// The number at the start of the caption, blanks before it skipped; 0 when there is none.
long long CommentaryNumber(const std::wstring& number) {
  const double value = tovimo::ui::LeadingNumber(number);
  // The upper bound lies just under the largest long long, about 9.22e18, so the cast cannot
  // overflow; a negative number becomes 0 and a fraction is cut off.
  return value >= 0 && value < 9.2e18 ? static_cast<long long>(value) : 0;
}

// Works from detail.number, so the number must be filled in first. Without a matching row, or with
// a NULL charh, the commentary stays unset.
void ReadCommentary(ResultDetail& detail, const Entry& entry, db::Recordset& rows, db::Connection& connection) {
  db::Sql sql(std::wstring(L"select * from ") + entry.commentaryTable + L" where id = ? order by rowid limit 1");
  sql.Bind(CommentaryNumber(detail.number));
  if (FindFirst(rows, connection, std::move(sql), L"charh")) detail.commentary = Cell(rows, L"charh");
}

void RunEntry(ResultDetail& detail, const Entry& entry, const HadithResultRow& row, db::Recordset& rows,
              db::Connection& connection) {
  // An Exact entry sets its captions only once the hadith is found; otherwise they stay empty. The
  // comparison ignores the case of Latin letters.
  if (entry.kind == Kind::Exact) {
    db::Sql sql(std::wstring(L"select * from ") + entry.table + L" where taraf = ? collate nocase order by rowid");
    sql.Bind(TrimBlanks(detail.text));
    if (FindFirst(rows, connection, std::move(sql), L"taraf")) {
      detail.commentaryTitle = entry.commentaryTitle;
      detail.source = entry.source;
      detail.grade = entry.fixedGrade;
      detail.grader = entry.grader;
      detail.chapter = Cell(rows, L"TNamed");
      detail.number = Cell(rows, L"id");
    }
    ReadCommentary(detail, entry, rows, connection);
    return;
  }
  // The other kinds set their captions before any lookup, so a miss costs them only what the
  // lookup would have added.
  detail.commentaryTitle = entry.commentaryTitle;
  detail.source = entry.source;
  detail.grade = row.grade;
  detail.grader = entry.grader;
  switch (entry.kind) {
    case Kind::RowOnly: detail.number = row.number; break;
    // The stored text may be longer than the row's: it only has to hold it whole.
    case Kind::Contains:
      if (FindFirst(rows, connection, ContainsQuery(entry.table, L"taraf").Bind(detail.text), L"taraf")) {
        detail.chapter = Cell(rows, L"TNamed");
        detail.number = Cell(rows, L"id");
      }
      if (entry.commentaryTable) ReadCommentary(detail, entry, rows, connection);
      break;
    case Kind::Graded:
      if (FindFirst(rows, connection, ContainsQuery(entry.table, L"nass").Bind(detail.text), L"NASS"))
        detail.number = Cell(rows, L"id");
      break;
    case Kind::RowThenLookup:
      // The row's number stands unless the lookup finds the hadith; then the table's id replaces
      // it.
      detail.number = row.number;
      if (rows.Open(ContainsQuery(entry.table, L"taraf").Bind(detail.text), &connection, db::CursorType::Static,
                    db::LockType::ReadOnly) &&
          !rows.Eof()) {
        detail.chapter = Cell(rows, L"TNamed");
        detail.number = Cell(rows, L"id");
      }
      break;
    case Kind::Exact: break;
  }
}

}  // namespace

// The caller hands in the bkSource of the detail before, which is kept when bk has no such title.
ResultDetail DetailOfResult(const HadithResultRow& row, const std::wstring& previousBkSource,
                            db::Connection& connection) {
  ResultDetail detail;
  detail.text = row.text;
  detail.bkSource = previousBkSource;
  db::Recordset rows;
  if (const Entry* entry = EntryTitled(row.book)) RunEntry(detail, *entry, row, rows, connection);

  if (rows.Open(db::Sql(L"select masdare from bk where masdare = ? collate nocase order by rowid").Bind(row.book),
                &connection, db::CursorType::Static, db::LockType::ReadOnly) &&
      !rows.Eof())
    detail.bkSource = Cell(rows, L"masdare");
  // The query ignores case but this comparison does not: a source found as "Abc" for a book "abc"
  // sets bkSource and leaves the captions alone. Chapter and commentary from the entry survive the
  // replacement.
  if (detail.bkSource == row.book) {
    detail.commentaryTitle.clear();
    detail.source = row.book;
    detail.grade = row.grade;
    detail.grader = row.grader;
    detail.number = row.number;
    detail.narrator = row.narrator;
  }
  return detail;
}

}  // namespace hadith
