#include "hadith/search/ListSearch.h"

#include <string>
#include <unordered_map>

#include "db/Recordset.h"
#include "hadith/HadithTexts.h"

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

// The rows of table whose column holds the word as a "like" pattern, in table order.
bool OpenWordSearch(db::Recordset& rows, db::Connection& connection, const std::wstring& table,
                    const std::wstring& column, std::wstring_view word) {
  const std::wstring like = column + L" like '%' || ? || '%'";
  db::Sql sql(L"select * from " + table + L" where rowid in (select rowid from " + table + L"_fts where " + like +
              L") and " + like + L" order by rowid");
  sql.Bind(word).Bind(word);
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

// The grade of the first row of a graded edition whose text holds the whole text, taken literally; each text
// is looked up once a search.
class GradeLookup {
 public:
  GradeLookup(db::Connection& connection, std::wstring table) : connection_(connection), table_(std::move(table)) {}

  const std::wstring& GradeOf(const std::wstring& text) {
    auto known = grades_.find(text);
    if (known != grades_.end()) return known->second;
    db::Sql sql(L"select tak from " + table_ + L" where rowid in (select rowid from " + table_ +
                L"_fts where nass like '%' || ? || '%') and instr(nass, ?) > 0 order by rowid limit 1");
    sql.Bind(text).Bind(text);
    db::Recordset rows;
    std::wstring grade;
    if (rows.Open(sql, &connection_, db::CursorType::Static, db::LockType::ReadOnly) && !rows.Eof())
      grade = Cell(rows, L"tak");
    return grades_.emplace(text, std::move(grade)).first->second;
  }

 private:
  db::Connection& connection_;
  std::wstring table_;
  std::unordered_map<std::wstring, std::wstring> grades_;
};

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
    std::optional<GradeLookup> grades;
    if (block.gradedEdition) grades.emplace(connection, block.gradedEdition);
    for (; !rows.Eof(); rows.MoveNext()) {
      if (!HasText(rows, L"taraf")) continue;
      std::wstring text = Cell(rows, L"taraf");
      std::wstring grade = grades ? grades->GradeOf(text) : kSoundGrade;
      found.push_back({std::move(text), block.title, std::move(grade), {}, {}, {}});
    }
  }
  if (OpenWordSearch(rows, connection, L"c5", L"nass", word))
    for (; !rows.Eof(); rows.MoveNext()) {
      if (!HasText(rows, L"taraf")) continue;
      found.push_back({Cell(rows, L"taraf"), kTitleB9, Cell(rows, L"tak"), Cell(rows, L"nu"), {}, {}});
    }
  return found;
}

}  // namespace hadith
