/*
 * Reads books and verses from the database into plain row vectors. The public lookups build a
 * query with bound values and hand it to BookRows or Verses, which copy the rows out; Chapters
 * does its own reading. They all use the one recordset given to the constructor, closing it before
 * and after, so a caller must not expect rows it had open there to survive. A query that fails to
 * open gives the same empty result as one that finds nothing.
 */
#include "bible/BibleData.h"

#include "bible/BibleTexts.h"

namespace bible {

db::Value NumberValue(std::wstring_view text) {
  // Eighteen digits at most reach 999999999999999999, which fits in 64 bits, so the loop below
  // cannot overflow. Empty or longer text is bound as text.
  if (text.empty() || text.size() > 18) return db::Value(text);
  std::int64_t number = 0;
  // Only the digits 0 to 9 count, so "-3" and "1a" stay text. "12" runs 1, then 1 * 10 + 2 = 12,
  // and leading zeros vanish: "007" is bound as 7.
  for (wchar_t c : text) {
    if (c < L'0' || c > L'9') return db::Value(text);
    number = number * 10 + (c - L'0');
  }
  return db::Value(number);
}

std::wstring FieldText(const db::Recordset& rs, std::wstring_view name) {
  auto value = rs.Field(name);
  return value ? value->Text() : std::wstring();
}

// The braces fill BookRow by position, so the four fields must keep the order of its members.
std::vector<BookRow> BibleData::BookRows(const db::Sql& sql) {
  std::vector<BookRow> books;
  rs_.Close();
  if (rs_.Open(sql, &connection_, db::CursorType::Static, db::LockType::ReadOnly)) {
    for (; !rs_.Eof(); rs_.MoveNext())
      books.push_back({FieldText(rs_, L"booknum"), FieldText(rs_, L"book"), FieldText(rs_, L"ArabicName"),
                       FieldText(rs_, L"EnglishName")});
  }
  rs_.Close();
  return books;
}

// Both leaves the switch and reads the table without a condition on Type, so a book whose Type
// matches neither testament is listed there too.
std::vector<BookRow> BibleData::Books(Testament testament) {
  switch (testament) {
    case Testament::Old:
      return BookRows(db::Query(L"select * from bible where Type = ? collate nocase order by rowid", kOldTestamentType));
    case Testament::New:
      return BookRows(db::Query(L"select * from bible where Type = ? collate nocase order by rowid", kNewTestamentType));
    case Testament::Both:
      break;
  }
  return BookRows(db::Sql(L"select * from bible order by rowid"));
}

namespace {
// Turns an empty result into none, which covers both an unknown book and a failed query.
std::optional<BookRow> First(std::vector<BookRow> rows) {
  if (rows.empty()) return std::nullopt;
  return rows.front();
}
}  // namespace

std::optional<BookRow> BibleData::BookByArabicName(std::wstring_view name) {
  return First(BookRows(db::Query(L"select * from bible where ArabicName = ? order by rowid limit 1", name)));
}

std::optional<BookRow> BibleData::BookByShortName(std::wstring_view shortName) {
  return First(
      BookRows(db::Query(L"select * from bible where book = ? collate nocase order by rowid limit 1", shortName)));
}

std::optional<BookRow> BibleData::BookByNumber(std::wstring_view number) {
  return First(BookRows(
      db::Sql(L"select * from bible where booknum = ? order by rowid limit 1").Bind(NumberValue(number))));
}

// The book cell is the caller's shortName repeated in each row; it is not checked against the book
// number in the query. The queries select every column, so the translation can be picked here by
// name.
std::vector<VerseRow> BibleData::Verses(const db::Sql& sql, std::wstring_view shortName,
                                        std::optional<std::wstring_view> column) {
  std::vector<VerseRow> rows;
  rs_.Close();
  if (rs_.Open(sql, &connection_, db::CursorType::Static, db::LockType::ReadOnly)) {
    for (; !rs_.Eof(); rs_.MoveNext())
      rows.push_back({std::wstring(shortName), FieldText(rs_, L"ChapterNum"), FieldText(rs_, L"verseNum"),
                      column ? FieldText(rs_, *column) : std::wstring()});
  }
  rs_.Close();
  return rows;
}

// The rowid at the end settles ties, so verses with equal numbers keep table order from one run to
// the next.
std::vector<VerseRow> BibleData::BookVerses(std::wstring_view bookNumber, std::wstring_view shortName,
                                            std::optional<std::wstring_view> column, bool byChapter) {
  db::Sql sql = byChapter ? db::Sql(L"select * from vz where booknum = ? order by ChapterNum, verseNum, rowid")
                          : db::Sql(L"select * from vz where booknum = ? order by rowid");
  return Verses(sql.Bind(NumberValue(bookNumber)), shortName, column);
}

std::vector<VerseRow> BibleData::ChapterVerses(std::wstring_view bookNumber, std::wstring_view shortName,
                                               std::wstring_view chapter, std::optional<std::wstring_view> column) {
  return Verses(db::Sql(L"select * from vz where booknum = ? and ChapterNum = ? order by verseNum, rowid")
                    .Bind(NumberValue(bookNumber))
                    .Bind(NumberValue(chapter)),
                shortName, column);
}

// There is no limit in the query: if the table holds the verse more than once, each copy is
// returned.
std::vector<VerseRow> BibleData::OneVerse(std::wstring_view bookNumber, std::wstring_view shortName,
                                          std::wstring_view chapter, std::wstring_view verse,
                                          std::optional<std::wstring_view> column) {
  return Verses(db::Sql(L"select * from vz where booknum = ? and ChapterNum = ? and verseNum = ? order by rowid")
                    .Bind(NumberValue(bookNumber))
                    .Bind(NumberValue(chapter))
                    .Bind(NumberValue(verse)),
                shortName, column);
}

// Grouping reduces a chapter's many verse rows to one.
std::vector<std::wstring> BibleData::Chapters(std::wstring_view bookNumber) {
  std::vector<std::wstring> chapters;
  rs_.Close();
  if (rs_.Open(db::Sql(L"select ChapterNum from vz where booknum = ? group by ChapterNum order by ChapterNum")
                   .Bind(NumberValue(bookNumber)),
               &connection_, db::CursorType::Static, db::LockType::ReadOnly)) {
    for (; !rs_.Eof(); rs_.MoveNext()) chapters.push_back(FieldText(rs_, L"ChapterNum"));
  }
  rs_.Close();
  return chapters;
}

}  // namespace bible
