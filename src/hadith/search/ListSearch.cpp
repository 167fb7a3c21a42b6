#include "hadith/search/ListSearch.h"

#include <string>

#include "db/Recordset.h"
#include "hadith/HadithTexts.h"
#include "hadith/search/FirstContaining.h"

namespace hadith {
namespace {

std::wstring Cell(const db::Recordset& rows, const wchar_t* column) {
  auto value = rows.Field(column);
  return value && !value->IsNull() ? value->Text() : std::wstring();
}

bool HasText(const db::Recordset& rows, const wchar_t* column) {
  auto value = rows.Field(column);
  return value && !value->IsNull();
}

// The trigram index narrows a search only for a word with three letters in a row that are no wildcards.
bool IndexNarrows(std::wstring_view word) {
  int run = 0;
  for (wchar_t c : word) {
    run = c == L'%' || c == L'_' ? 0 : run + 1;
    if (run == 3) return true;
  }
  return false;
}

// The rows of table whose column holds the word as a "like" pattern, in table order.
bool OpenWordSearch(db::Recordset& rows, db::Connection& connection, const std::wstring& table,
                    const std::wstring& column, std::wstring_view word) {
  const std::wstring like = column + L" like '%' || ? || '%'";
  db::Sql sql(L"select * from " + table + L" where " + like + L" order by rowid");
  if (IndexNarrows(word))
    sql = db::Sql(L"select * from " + table + L" where rowid in (select rowid from " + table + L"_fts where " + like +
                  L") and " + like + L" order by rowid")
              .Bind(word);
  sql.Bind(word);
  return rows.Open(sql, &connection, db::CursorType::Static, db::LockType::ReadOnly);
}

std::wstring VolumeAndPage(const db::Recordset& rows) {
  return kVolumePagePiece + Cell(rows, L"part") + kPageSeparator + Cell(rows, L"Page");
}

std::wstring GradedNumber(int tableNumber, const db::Recordset& rows) {
  switch (tableNumber) {
    case 1:
    case 2: return VolumeAndPage(rows);
    case 3:
    case 5: return Cell(rows, L"nu");
    case 4: return Cell(rows, L"nu") + VolumeAndPage(rows);
    default: return {};
  }
}

// Up to this many hits look their grades up one by one; more read the graded edition once for all of them.
constexpr size_t kLookupsPerHit = 16;

// For each text, the grade of the first row of a graded edition whose text holds it whole, taken literally.
std::vector<std::wstring> GradesOf(const std::vector<std::wstring>& texts, const wchar_t* table,
                                   db::Connection& connection) {
  db::Recordset rows;
  if (texts.size() <= kLookupsPerHit) {
    std::vector<std::wstring> grades;
    for (const std::wstring& text : texts) {
      db::Sql sql(std::wstring(L"select tak from ") + table + L" where instr(nass, ?) > 0 order by rowid limit 1");
      grades.push_back(rows.Open(sql.Bind(text), &connection, db::CursorType::Static, db::LockType::ReadOnly) &&
                               !rows.Eof()
                           ? Cell(rows, L"tak")
                           : L"");
    }
    return grades;
  }
  std::vector<std::wstring> nass, tak;
  if (rows.Open(db::Sql(std::wstring(L"select nass, tak from ") + table + L" where nass is not null order by rowid"),
                &connection, db::CursorType::Static, db::LockType::ReadOnly))
    for (; !rows.Eof(); rows.MoveNext()) {
      nass.push_back(Cell(rows, L"nass"));
      tak.push_back(Cell(rows, L"tak"));
    }
  std::vector<std::wstring> grades;
  for (int row : FirstContaining(texts, nass)) grades.push_back(row >= 0 ? tak[static_cast<size_t>(row)] : L"");
  return grades;
}

}  // namespace

HadithResultRows SearchGradedBooks(std::wstring_view word, db::Connection& connection) {
  HadithResultRows found;
  db::Recordset rows;
  for (int n = 1; n <= 14; ++n) {
    if (!OpenWordSearch(rows, connection, L"c" + std::to_wstring(n), L"nass", word)) continue;
    for (; !rows.Eof(); rows.MoveNext()) {
      if (!HasText(rows, L"NASS")) continue;
      found.push_back({Cell(rows, L"NASS"), kGradedSearchTitles[n - 1], Cell(rows, L"tak"), GradedNumber(n, rows),
                       {}, {}});
    }
  }
  if (OpenWordSearch(rows, connection, L"bk", L"nass", word))
    for (; !rows.Eof(); rows.MoveNext()) {
      if (!HasText(rows, L"NASS")) continue;
      found.push_back({Cell(rows, L"NASS"), Cell(rows, L"masdare"), Cell(rows, L"daraja"), Cell(rows, L"nu"),
                       Cell(rows, L"mohadith"), Cell(rows, L"rawi")});
    }
  return found;
}

HadithResultRows SearchNineBooks(std::wstring_view word, db::Connection& connection) {
  struct Block {
    const wchar_t* table;
    const wchar_t* title;
    const wchar_t* gradedEdition;  // nullptr: graded sound
  };
  static constexpr Block kBlocks[] = {{L"b1", kTitleB1, nullptr}, {L"m1", kTitleM1, nullptr},
                                      {L"b3", kTitleB3, L"c1"},   {L"b4", kTitleB4, L"c2"},
                                      {L"b5", kTitleB5, L"c3"},   {L"b6", kTitleB6, L"c4"}};
  HadithResultRows found;
  db::Recordset rows;
  for (const Block& block : kBlocks) {
    if (!OpenWordSearch(rows, connection, block.table, L"taraf", word)) continue;
    const size_t first = found.size();
    std::vector<std::wstring> texts;
    for (; !rows.Eof(); rows.MoveNext()) {
      if (!HasText(rows, L"taraf")) continue;
      texts.push_back(Cell(rows, L"taraf"));
      found.push_back({texts.back(), block.title, block.gradedEdition ? L"" : kSoundGrade, {}, {}, {}});
    }
    if (!block.gradedEdition) continue;
    const std::vector<std::wstring> grades = GradesOf(texts, block.gradedEdition, connection);
    for (size_t i = 0; i < grades.size(); ++i) found[first + i].grade = grades[i];
  }
  if (OpenWordSearch(rows, connection, L"c5", L"nass", word))
    for (; !rows.Eof(); rows.MoveNext()) {
      if (!HasText(rows, L"taraf")) continue;
      found.push_back({Cell(rows, L"taraf"), kTitleB9, Cell(rows, L"tak"), Cell(rows, L"nu"), {}, {}});
    }
  return found;
}

}  // namespace hadith
