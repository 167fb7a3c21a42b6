/*
 * Reads the verses whose text in one translation's column is like the word, either straight from
 * table vz or by rowids taken from vz_fts. The book names are read first, then a capped count
 * picks the cheaper way, then the query itself runs. The caller's hits recordset serves for the
 * count alone; the verses come through a RowReader.
 */
#include "bible/BibleSearch.h"

#include <map>

#include "bible/BibleData.h"
#include "bible/BibleTranslation.h"
#include "db/RowReader.h"

namespace bible {

// Length alone does not prove three characters in a row: "a%bc" has four but no such run, so a
// wildcard anywhere means a scan.
SearchPlan ChooseSearchPlan(std::wstring_view word) {
  if (word.size() < 3 || word.find_first_of(L"%_") != std::wstring_view::npos) return SearchPlan::Scan;
  return SearchPlan::Index;
}

SearchPlan ChooseSearchPlan(db::Connection& connection, db::Recordset& probe, std::wstring_view column,
                            std::wstring_view word) {
  if (ChooseSearchPlan(word) == SearchPlan::Scan) return SearchPlan::Scan;
  probe.Close();
  // The inner limit stops counting at kIndexedHits: a word in 5000 verses counts as 300 and is
  // scanned, one with 299 uses the index. A parameter cannot stand for a column name, so column is
  // joined into the text and must be a known name.
  const bool counted = probe.Open(db::Sql(L"select count(*) as Hits from (select rowid from vz_fts where " +
                                          std::wstring(column) + L" like '%' || ? || '%' limit " +
                                          std::to_wstring(kIndexedHits) + L")")
                                      .Bind(word),
                                  &connection, db::CursorType::Static, db::LockType::ReadOnly);
  // A failed count stands as kIndexedHits, which leads to the scan.
  const std::int64_t hits = counted ? probe.Field(L"Hits").value_or(db::Value()).Int() : kIndexedHits;
  probe.Close();
  return hits < kIndexedHits ? SearchPlan::Index : SearchPlan::Scan;
}

std::optional<SearchHits> SearchBible(db::Connection& connection, db::Recordset& hits, db::Recordset& books,
                                      std::wstring_view translation, std::wstring_view word,
                                      std::optional<SearchPlan> plan) {
  const auto column = BibleTranslationColumn(translation);
  if (!column) return std::nullopt;

  // One look-up of every book's short name serves the whole search.
  std::map<std::int64_t, std::wstring> shortNames;
  for (const BookRow& book : BibleData(connection, books).Books())
    shortNames.emplace(NumberValue(book.number).Int(), book.shortName);

  const std::wstring name(*column);
  // Both texts take the word as their single parameter and order by rowid, so the plan changes
  // neither the binding nor the order of the hits.
  const std::wstring text =
      plan.value_or(ChooseSearchPlan(connection, hits, name, word)) == SearchPlan::Index
          ? L"select * from vz where rowid in (select rowid from vz_fts where " + name +
                L" like '%' || ? || '%') order by rowid"
          : L"select * from vz where " + name + L" like '%' || ? || '%' order by rowid";
  hits.Close();
  db::RowReader rows(connection, db::Sql(text).Bind(word));
  const int book = rows.Column(L"booknum"), chapter = rows.Column(L"ChapterNum"), verse = rows.Column(L"verseNum"),
            verseText = rows.Column(name);
  SearchHits result;
  while (rows.Next()) {
    // Overwritten on each row, so the last hit's number remains.
    result.lastBookNumber = rows.Text(book);
    auto shortName = shortNames.find(NumberValue(result.lastBookNumber).Int());
    // A verse whose book is not in the map is still listed, with an empty book cell.
    result.rows.push_back({shortName == shortNames.end() ? std::wstring() : shortName->second, rows.Text(chapter),
                           rows.Text(verse), rows.Text(verseText)});
  }
  // Next also ends the loop on a failure; rows read up to then are dropped, not passed off as the
  // full result.
  if (!rows.Done()) return std::nullopt;
  return result;
}

}  // namespace bible
