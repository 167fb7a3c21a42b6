/*
 * Runs a word as a "like" pattern over the book tables and gathers the hits as result rows, table
 * after table. Each table is read by WordSearch and emptied into the shared result by AddHits,
 * which takes back a table's rows when its read fails. The graded search copies grade and number
 * from the row itself. The nine books search first adds a table's hits without a grade, then fills
 * the grades in from another edition through GradesOf.
 */
#include "hadith/search/ListSearch.h"

#include <string>

#include "db/Recordset.h"
#include "db/RowReader.h"
#include "hadith/HadithTexts.h"
#include "hadith/search/FirstContaining.h"

namespace hadith {
namespace {

// A missing column and a NULL both read as empty text.
std::wstring Cell(const db::Recordset& rows, const wchar_t* column) {
  auto value = rows.Field(column);
  return value && !value->IsNull() ? value->Text() : std::wstring();
}

// The trigram index narrows a search only for a word with three letters in a row that are no wildcards.
bool IndexNarrows(std::wstring_view word) {
  // A wildcard sets the run back to zero: "ab%cd" never passes 2 and is scanned, "ab%cde" reaches
  // 3 and uses the index.
  int run = 0;
  for (wchar_t c : word) {
    run = c == L'%' || c == L'_' ? 0 : run + 1;
    if (run == 3) return true;
  }
  return false;
}

// The rows of table whose column holds the word as a "like" pattern, in table order.
db::RowReader WordSearch(db::Connection& connection, const std::wstring& table, const std::wstring& column,
                         std::wstring_view word) {
  // The word's own wildcards work inside the added "%" signs; each use of this piece holds one
  // placeholder.
  const std::wstring like = column + L" like '%' || ? || '%'";
  db::Sql sql(L"select * from " + table + L" where " + like + L" order by rowid");
  // This statement holds the condition twice, so the word is bound here for the index and once
  // more below for the table itself.
  if (IndexNarrows(word))
    sql = db::Sql(L"select * from " + table + L" where rowid in (select rowid from " + table + L"_fts where " + like +
                  L") and " + like + L" order by rowid")
              .Bind(word);
  sql.Bind(word);
  return db::RowReader(connection, sql);
}

// Every hit of a word search, each added by add(rows, found); a table whose search fails adds none.
template <class Add>
void AddHits(db::RowReader rows, HadithResultRows& found, Add add) {
  const size_t first = found.size();
  while (rows.Next()) add(rows, found);
  // Rows of earlier tables lie before first and stay; only what this call added is dropped.
  if (!rows.Done()) found.erase(found.begin() + static_cast<std::ptrdiff_t>(first), found.end());
}

std::wstring VolumeAndPage(const db::RowReader& rows) {
  return kVolumePagePiece + rows.Text(L"part") + kPageSeparator + rows.Text(L"Page");
}

// The number cell depends on the columns used for each table: volume and page for c1 and c2, nu
// for c3 and c5, both joined for c4, and nothing from c6 on.
std::wstring GradedNumber(int tableNumber, const db::RowReader& rows) {
  switch (tableNumber) {
    case 1:
    case 2: return VolumeAndPage(rows);
    case 3:
    case 5: return rows.Text(L"nu");
    case 4: return rows.Text(L"nu") + VolumeAndPage(rows);
    default: return {};
  }
}

// Up to this many hits look their grades up one by one; more read the graded edition once for all of them.
constexpr size_t kLookupsPerHit = 16;

// For each text, the grade of the first row of a graded edition whose text holds it whole, taken literally.
std::vector<std::wstring> GradesOf(const std::vector<std::wstring>& texts, const wchar_t* table,
                                   db::Connection& connection) {
  // One query per text, answered in the order of texts; no match or a failed query gives an empty
  // grade, so the result keeps one entry per text.
  if (texts.size() <= kLookupsPerHit) {
    db::Recordset rows;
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
  // The two lists are filled in step, since a row number found in nass is used as the index into
  // tak.
  std::vector<std::wstring> nass, tak;
  db::RowReader rows(connection, db::Sql(std::wstring(L"select nass, tak from ") + table +
                                         L" where nass is not null order by rowid"));
  while (rows.Next()) {
    nass.push_back(rows.Text(0));
    tak.push_back(rows.Text(1));
  }
  // After a broken read a later match could pass for the first one, so no grade is taken from a
  // partial edition.
  if (!rows.Done()) nass.clear(), tak.clear();
  std::vector<std::wstring> grades;
  for (int row : FirstContaining(texts, nass)) grades.push_back(row >= 0 ? tak[static_cast<size_t>(row)] : L"");
  return grades;
}

}  // namespace

HadithResultRows SearchGradedBooks(std::wstring_view word, db::Connection& connection) {
  HadithResultRows found;
  for (int n = 1; n <= 14; ++n)
    AddHits(WordSearch(connection, L"c" + std::to_wstring(n), L"nass", word), found,
            [n](const db::RowReader& rows, HadithResultRows& hits) {
              if (rows.IsNull(L"NASS")) return;
              hits.push_back({rows.Text(L"NASS"), kGradedSearchTitles[n - 1], rows.Text(L"tak"),
                              GradedNumber(n, rows), {}, {}});
            });
  AddHits(WordSearch(connection, L"bk", L"nass", word), found, [](const db::RowReader& rows, HadithResultRows& hits) {
    if (rows.IsNull(L"NASS")) return;
    hits.push_back({rows.Text(L"NASS"), rows.Text(L"masdare"), rows.Text(L"daraja"), rows.Text(L"nu"),
                    rows.Text(L"mohadith"), rows.Text(L"rawi")});
  });
  return found;
}

// The rows come out in the order of kBlocks, with the c5 hits last.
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
  for (const Block& block : kBlocks) {
    const size_t first = found.size();
    AddHits(WordSearch(connection, block.table, L"taraf", word), found,
            [&block](const db::RowReader& rows, HadithResultRows& hits) {
              if (rows.IsNull(L"taraf")) return;
              hits.push_back({rows.Text(L"taraf"), block.title, block.gradedEdition ? L"" : kSoundGrade, {}, {}, {}});
            });
    // Tables graded sound have their grade already, and without hits the edition need not be read.
    if (!block.gradedEdition || found.size() == first) continue;
    std::vector<std::wstring> texts;
    for (size_t i = first; i < found.size(); ++i) texts.push_back(found[i].text);
    const std::vector<std::wstring> grades = GradesOf(texts, block.gradedEdition, connection);
    // The grades start at this table's first hit: with 7 rows from earlier tables, grades[0]
    // belongs to found[7].
    for (size_t i = 0; i < grades.size(); ++i) found[first + i].grade = grades[i];
  }
  // The word is sought in nass but the row shows taraf, so a hit can lack the text to show and is
  // then left out.
  AddHits(WordSearch(connection, L"c5", L"nass", word), found, [](const db::RowReader& rows, HadithResultRows& hits) {
    if (rows.IsNull(L"taraf")) return;
    hits.push_back({rows.Text(L"taraf"), kTitleB9, rows.Text(L"tak"), rows.Text(L"nu"), {}, {}});
  });
  return found;
}

}  // namespace hadith
