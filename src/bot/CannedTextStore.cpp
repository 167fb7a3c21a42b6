/*
 * Reads and writes the canned texts through SQL with bound values. Reads go through Open, which
 * reuses the caller's recordset, and copy what they find into vectors or strings, so the results
 * outlive the next query. Writes go straight to the connection; AddCategory is the one that also
 * reads first, to compare names. RTF is widened on its way into a table and turned back into bytes
 * by RtfOf.
 */
#include "bot/CannedTextStore.h"

#include "bridge/richtext/RtfBytes.h"
#include "bridge/richtext/TextCase.h"
#include "db/Sql.h"

namespace bot {

namespace {

// A column without a value reads as an empty string, so callers cannot tell the two apart.
std::wstring FieldText(const db::Recordset& recordset, int column) {
  const auto value = recordset.Field(column);
  return value ? value->Text() : std::wstring();
}

// Takes the id from column 0, so a query whose rows pass through here must select the id first. A
// missing value gives 0.
std::int64_t FieldId(const db::Recordset& recordset) {
  const auto value = recordset.Field(0);
  return value ? value->Int() : 0;
}

bool Open(db::Connection& connection, db::Recordset& recordset, const db::Sql& sql) {
  // The recordset is shared between queries, so the previous one is closed before the next is
  // opened.
  recordset.Close();
  return recordset.Open(sql, &connection, db::CursorType::Dynamic, db::LockType::Optimistic);
}

// Expects the id in column 0 and the text in column 1. Rows are appended and the vector is not
// cleared, so a caller that reuses one must empty it first; a failed query leaves it untouched.
bool LoadTextRows(db::Connection& connection, db::Recordset& recordset, const db::Sql& sql,
                  std::vector<TextRow>& rows) {
  if (!Open(connection, recordset, sql)) return false;
  for (; !recordset.Eof(); recordset.MoveNext()) rows.push_back({FieldId(recordset), FieldText(recordset, 1)});
  return true;
}

// Reads the first row only. Nothing is returned when the query fails or finds no row, whereas a
// row with no value in the column gives an empty string.
std::optional<std::string> RtfOf(db::Connection& connection, db::Recordset& recordset, const db::Sql& sql) {
  if (!Open(connection, recordset, sql) || recordset.Eof()) return std::nullopt;
  return bridge::WideAsRtfBytes(FieldText(recordset, 0));
}

bool Equal(const std::wstring& a, const std::wstring& b) { return bridge::ToLowerText(a) == bridge::ToLowerText(b); }

}  // namespace

// The two tables hold the same three things under different column names, so only the query
// depends on table and the reading loop is shared. Like LoadTextRows, it appends to rows.
bool LoadReplyPairs(ReplyTable table, db::Connection& connection, db::Recordset& recordset,
                    std::vector<ReplyPairRow>& rows) {
  const db::Sql sql = table == ReplyTable::Others ? db::Sql(L"select ID, Word, answer from TB3 order by rowid")
                                                  : db::Sql(L"select id, wordd, answerr from TB4 order by rowid");
  if (!Open(connection, recordset, sql)) return false;
  for (; !recordset.Eof(); recordset.MoveNext())
    rows.push_back({FieldId(recordset), FieldText(recordset, 1), FieldText(recordset, 2)});
  return true;
}

bool AddReplyPair(ReplyTable table, db::Connection& connection, const std::wstring& word, const std::wstring& answer) {
  // A pair needs both sides, and an empty one is turned away before the database is touched.
  // UpdateReplyPair has no such check, so its callers decide what may be stored.
  if (word.empty() || answer.empty()) return false;
  if (table == ReplyTable::Others) return connection.Execute(db::Query(L"insert into TB3 (Word, answer) values (?, ?)", word, answer));
  return connection.Execute(db::Query(L"insert into TB4 (wordd, answerr) values (?, ?)", word, answer));
}

bool UpdateReplyPair(ReplyTable table, db::Connection& connection, std::int64_t id, const std::wstring& word,
                     const std::wstring& answer) {
  if (table == ReplyTable::Others)
    return connection.Execute(db::Query(L"update TB3 set Word = ?, answer = ? where ID = ?", word, answer, id));
  return connection.Execute(db::Query(L"update TB4 set wordd = ?, answerr = ? where id = ?", word, answer, id));
}

bool DeleteReplyPair(ReplyTable table, db::Connection& connection, std::int64_t id) {
  if (table == ReplyTable::Others) return connection.Execute(db::Query(L"delete from TB3 where ID = ?", id));
  return connection.Execute(db::Query(L"delete from TB4 where id = ?", id));
}

bool LoadGreetings(db::Connection& connection, db::Recordset& recordset, std::vector<TextRow>& rows) {
  return LoadTextRows(connection, recordset, L"select ID, gre from TB6 order by rowid", rows);
}

std::optional<std::string> GreetingRtf(db::Connection& connection, db::Recordset& recordset, std::int64_t id) {
  return RtfOf(connection, recordset, db::Query(L"select gree from TB6 where ID = ?", id));
}

// Stores the greeting twice: gre holds the plain text that LoadGreetings lists, gree the RTF that
// GreetingRtf returns. Both must come from the same content, or the list shows something other
// than what is loaded.
bool AddGreeting(db::Connection& connection, const std::wstring& plain, const std::string& rtf) {
  return connection.Execute(
      db::Query(L"insert into TB6 (gre, gree) values (?, ?)", plain, bridge::RtfBytesAsWide(rtf)));
}

bool UpdateGreeting(db::Connection& connection, std::int64_t id, const std::wstring& plain, const std::string& rtf) {
  return connection.Execute(
      db::Query(L"update TB6 set gre = ?, gree = ? where ID = ?", plain, bridge::RtfBytesAsWide(rtf), id));
}

bool DeleteGreeting(db::Connection& connection, std::int64_t id) {
  return connection.Execute(db::Query(L"delete from TB6 where ID = ?", id));
}

bool LoadSavedTexts(db::Connection& connection, db::Recordset& recordset, const std::wstring& categoryId,
                    std::vector<TextRow>& rows) {
  // Namedd holds the category's id as text, not its name, so the parameter is bound as a string.
  return LoadTextRows(connection, recordset,
                      db::Query(L"select id, DataRec from TB5 where Namedd = ? order by rowid", categoryId), rows);
}

std::optional<std::string> SavedTextRtf(db::Connection& connection, db::Recordset& recordset, std::int64_t id) {
  return RtfOf(connection, recordset, db::Query(L"select Data from TB5 where id = ?", id));
}

bool AddSavedText(db::Connection& connection, const std::wstring& categoryId, const std::wstring& plain,
                  const std::string& rtf) {
  // No category (the one chosen was deleted): a text stored now would belong to none.
  if (plain.empty() || categoryId.empty()) return false;
  return connection.Execute(
      db::Query(L"insert into TB5 (Namedd, Data, DataRec) values (?, ?, ?)", categoryId, bridge::RtfBytesAsWide(rtf),
                plain));
}

// Writes the plain and the RTF form in one statement, so neither can change without the other. The
// category is left as it was.
bool UpdateSavedText(db::Connection& connection, std::int64_t id, const std::wstring& plain, const std::string& rtf) {
  return connection.Execute(
      db::Query(L"update TB5 set DataRec = ?, Data = ? where id = ?", plain, bridge::RtfBytesAsWide(rtf), id));
}

bool DeleteSavedText(db::Connection& connection, std::int64_t id) {
  return connection.Execute(db::Query(L"delete from TB5 where id = ?", id));
}

bool LoadCategories(db::Connection& connection, db::Recordset& recordset, std::vector<TextRow>& rows) {
  return LoadTextRows(connection, recordset, db::Sql(L"select ID, DataRecd from Tb7 order by rowid"), rows);
}

std::optional<std::int64_t> FindCategory(db::Connection& connection, db::Recordset& recordset,
                                         const std::wstring& name) {
  // The nocase collation folds only the ASCII letters, so "News" finds "news". Ordering by rowid
  // settles which of several matches is taken.
  const db::Sql sql = db::Query(L"select ID from Tb7 where DataRecd = ? collate nocase order by rowid", name);
  if (!Open(connection, recordset, sql) || recordset.Eof()) return std::nullopt;
  return FieldId(recordset);
}

bool AddCategory(db::Connection& connection, db::Recordset& recordset, const std::wstring& name) {
  if (name.empty()) return false;
  std::vector<TextRow> rows;
  // Without the list of names a duplicate could not be ruled out, so a failed load refuses the new
  // category. The comparison is made here with Equal rather than in the query.
  if (!LoadCategories(connection, recordset, rows)) return false;
  for (const TextRow& row : rows)
    if (Equal(row.text, name)) return false;
  return connection.Execute(db::Query(L"insert into Tb7 (DataRecd) values (?)", name));
}

bool DeleteCategory(db::Connection& connection, std::int64_t id) {
  // The texts go with their category or not at all: a category deleted alone would orphan them, texts deleted
  // alone would empty a category that stays.
  return connection.ExecuteAsOne([&] {
    // The id is converted to text to match what AddSavedText stores in Namedd. If the first delete
    // fails, the second is not tried and the block reports false.
    return connection.Execute(db::Query(L"delete from TB5 where Namedd = ?", std::to_wstring(id))) &&
           connection.Execute(db::Query(L"delete from Tb7 where ID = ?", id));
  });
}

// Saved texts refer to their category by id, so they stay attached under the new name. Unlike
// AddCategory, this does not compare the name with the others.
bool RenameCategory(db::Connection& connection, std::int64_t id, const std::wstring& name) {
  if (name.empty()) return false;
  return connection.Execute(db::Query(L"update Tb7 set DataRecd = ? where ID = ?", name, id));
}

std::optional<std::int64_t> ChosenRowId(const std::vector<std::int64_t>& ids, const std::vector<std::wstring>& texts,
                                        int selected, const std::wstring& shown) {
  // The ids and texts are parallel arrays, so differing lengths are refused along with a selection
  // out of range.
  if (selected < 0 || static_cast<size_t>(selected) >= ids.size() || ids.size() != texts.size()) return std::nullopt;
  // The exact match on the selected row comes first so that rows with equal texts stay distinct.
  // With ids 4, 7, 9 and texts "a", "b", "B", selecting row 2 while "B" is shown gives 9. With row
  // 0 selected and "B" shown, the search from the top stops at "b" and gives 7.
  if (texts[selected] == shown) return ids[selected];
  for (size_t row = 0; row < texts.size(); ++row)
    if (Equal(texts[row], shown)) return ids[row];
  return std::nullopt;
}

}  // namespace bot
