/*
 * Finds the rows of one library entry that hold a word and returns them as ids with a line to
 * display. SearchEntry picks the way: a database query for entries marked for it, otherwise the
 * folded index, and a reading of every page when the index gives no answer. An empty list means
 * that nothing matched, while no list at all means a failure, a stopped scan or, from
 * IndexedPages, a missing index. Only the page-by-page reading calls the yield function, so the
 * other ways run to their end once started.
 */
#include "library/LibrarySearch.h"

#include <chrono>

#include "db/RowReader.h"
#include "library/ReplaceString.h"

namespace library {
namespace {

using Clock = std::chrono::steady_clock;
// The clock is looked at after each row, so a slice can run over by the time one row takes.
constexpr auto kSlice = std::chrono::milliseconds(50);

// Runs a query of the program's own text with bound values; rows give (id, line) from columns 0 and 1.
std::optional<std::vector<SearchHit>> Hits(db::Connection& connection, const std::wstring& sql,
                                           const std::vector<db::Value>& params) {
  db::Sql query(sql);
  for (const db::Value& param : params) query.Bind(param);
  db::RowReader rows(connection, query);
  std::vector<SearchHit> hits;
  while (rows.Next()) {
    db::Value id = rows.Field(0);
    db::Value line = rows.Field(1);
    // A row whose id or title cannot be read adds nothing.
    if (id.IsNull() || line.IsNull()) continue;
    hits.push_back({id.Int(), line.Text()});
  }
  // The loop also ends when reading fails. Hits gathered up to then are dropped, so a partial list
  // is not taken for a full one.
  if (!rows.Done()) return std::nullopt;
  return hits;
}

// The constant 0 fills the id column that Hits expects. A failed lookup counts as no table, which
// sends the caller to its other way of searching.
bool HasTable(db::Connection& connection, const std::wstring& name) {
  auto found = Hits(connection, L"SELECT 0, name FROM sqlite_master WHERE name = ?", {db::Value(name)});
  return found && !found->empty();
}

// Query entries: the index when there is one, else the table itself; the same rows either way.
std::optional<std::vector<SearchHit>> QueryEntry(db::Connection& connection, const LibraryEntry& entry,
                                                 std::wstring_view word) {
  std::wstring w(word);
  if (entry.kind == EntryKind::Articles) {
    std::vector<db::Value> like{db::Value(L"%" + w + L"%")};
    // The index only supplies rowids; the outer ORDER BY puts the articles in table order whatever
    // order the index gives them in.
    if (HasTable(connection, L"TB2_fts"))
      return Hits(connection,
                  L"SELECT id, tname FROM TB2 WHERE id IN (SELECT rowid FROM TB2_fts WHERE DataDis LIKE ?) "
                  L"ORDER BY rowid",
                  like);
    return Hits(connection, L"SELECT id, tname FROM TB2 WHERE DataDis LIKE ? ORDER BY rowid", like);
  }
  // A table name cannot be bound as a value, so it is joined into the SQL text, while the word is
  // bound.
  const std::wstring table = entry.pageTable;
  const std::wstring fts = table + L"_fts";
  // The dictionary finds the word between two spaces inside a text, or a text that is the word alone.
  std::vector<db::Value> patterns = entry.kind == EntryKind::Dictionary
                                        ? std::vector<db::Value>{db::Value(L"% " + w + L" %"), db::Value(w)}
                                        : std::vector<db::Value>{db::Value(L"%" + w + L"%")};
  // The placeholders must match the patterns in number and order: two for the dictionary, one
  // otherwise. For the word "cat" the dictionary patterns are "% cat %" and "cat", so "a cat sat"
  // is found and "cat sat" is not.
  std::wstring condition = entry.kind == EntryKind::Dictionary ? L"NASS LIKE ? OR NASS LIKE ?" : L"NASS LIKE ?";
  if (HasTable(connection, fts)) {
    std::wstring inner = entry.kind == EntryKind::Dictionary
                             ? L"SELECT rowid FROM " + fts + L" WHERE NASS LIKE ? UNION SELECT rowid FROM " + fts +
                                   L" WHERE NASS LIKE ?"
                             : L"SELECT rowid FROM " + fts + L" WHERE NASS LIKE ?";
    // The id is selected twice because a page hit shows its own id as its line.
    return Hits(connection, L"SELECT id, id FROM " + table + L" WHERE rowid IN (" + inner + L") ORDER BY rowid",
                patterns);
  }
  return Hits(connection, L"SELECT id, id FROM " + table + L" WHERE " + condition + L" ORDER BY rowid", patterns);
}

}  // namespace

std::optional<std::vector<SearchHit>> ScanPages(db::Connection& connection, const std::wstring& pageTable,
                                                std::wstring_view word, const SearchYield& yield) {
  db::RowReader rows(connection, db::Sql(L"SELECT id, NASS FROM " + pageTable + L" ORDER BY rowid"));
  // The word is folded once, before the loop, and each page in the same way inside it, so both
  // sides of the comparison have one form.
  const std::wstring folded = ReplaceString(word);
  std::vector<SearchHit> hits;
  auto sliceStart = Clock::now();
  while (rows.Next()) {
    db::Value id = rows.Field(0);
    db::Value text = rows.Field(1);
    if (!id.IsNull() && !text.IsNull() && ReplaceString(text.Text()).find(folded) != std::wstring::npos)
      hits.push_back({id.Int(), id.Text()});
    // Without a yield function the scan runs straight through. The slice starts again after the
    // call, so time spent inside yield is not counted against the next one.
    if (yield && Clock::now() - sliceStart >= kSlice) {
      if (!yield()) return std::nullopt;
      sliceStart = Clock::now();
    }
  }
  if (!rows.Done()) return std::nullopt;
  return hits;
}

std::optional<std::vector<SearchHit>> IndexedPages(db::Connection& connection, const std::wstring& pageTable,
                                                   std::wstring_view word) {
  const std::wstring norm = pageTable + L"_norm";
  // Both tables are required even though a short word uses only the first; if either is absent the
  // caller reads the pages instead.
  if (!HasTable(connection, norm) || !HasTable(connection, norm + L"_fts")) return std::nullopt;
  const std::wstring folded = ReplaceString(word);
  // The trigram index answers a phrase of three characters or more; a shorter word is looked for directly.
  if (folded.size() >= 3) {
    // Double quotes make the word one phrase for MATCH, so words such as AND are not read as
    // operators. A quote inside is doubled: a"b becomes "a""b".
    std::wstring phrase = L"\"";
    for (wchar_t c : folded) phrase += c == L'"' ? std::wstring(L"\"\"") : std::wstring(1, c);
    phrase += L"\"";
    return Hits(connection,
                L"SELECT rowid, rowid FROM " + norm + L"_fts WHERE " + norm + L"_fts MATCH ? ORDER BY rowid",
                {db::Value(phrase)});
  }
  // instr gives a position counted from 1, or 0 when the word is absent. It compares literally, so
  // "%" and "_" are ordinary characters here.
  return Hits(connection, L"SELECT id, id FROM " + norm + L" WHERE instr(norm, ?) > 0 ORDER BY id",
              {db::Value(folded)});
}

std::optional<std::vector<SearchHit>> SearchEntry(db::Connection& connection, const LibraryEntry& entry,
                                                  std::wstring_view word, const SearchYield& yield) {
  if (entry.searchedByQuery) return QueryEntry(connection, entry, word);
  // An index answer with no hits is still an answer and is returned; only the absence of a list
  // leads on to the scan.
  if (auto indexed = IndexedPages(connection, entry.pageTable, word)) return indexed;
  return ScanPages(connection, entry.pageTable, word, yield);
}

}  // namespace library
