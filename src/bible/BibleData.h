#pragma once
// The Bible page's reads of tables bible and vz. Values that come from outside (chooser texts, room words)
// are bound; the verse column is one of the fixed names of BibleTranslationColumn.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bible/BibleRows.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "db/Value.h"

namespace bible {

enum class Testament { Both, Old, New };

// A number typed or listed as text, bound as a number when it is one, else as the text (which no number
// column equals).
db::Value NumberValue(std::wstring_view text);

class BibleData {
 public:
  BibleData(db::Connection& connection, db::Recordset& recordset) : connection_(connection), rs_(recordset) {}

  // Every book in table order, or one testament's.
  std::vector<BookRow> Books(Testament testament = Testament::Both);
  std::optional<BookRow> BookByArabicName(std::wstring_view name);
  // The short name compared whole, letter case ignored.
  std::optional<BookRow> BookByShortName(std::wstring_view shortName);
  std::optional<BookRow> BookByNumber(std::wstring_view number);

  // Verses of one book as rows whose book cell is shortName; the text comes from column (none: empty).
  // byChapter orders them by chapter and verse, else they come in table order.
  std::vector<VerseRow> BookVerses(std::wstring_view bookNumber, std::wstring_view shortName,
                                   std::optional<std::wstring_view> column, bool byChapter);
  std::vector<VerseRow> ChapterVerses(std::wstring_view bookNumber, std::wstring_view shortName,
                                      std::wstring_view chapter, std::optional<std::wstring_view> column);
  std::vector<VerseRow> OneVerse(std::wstring_view bookNumber, std::wstring_view shortName, std::wstring_view chapter,
                                 std::wstring_view verse, std::optional<std::wstring_view> column);
  // The book's chapter numbers, ascending, each once.
  std::vector<std::wstring> Chapters(std::wstring_view bookNumber);

 private:
  std::vector<VerseRow> Verses(const db::Sql& sql, std::wstring_view shortName,
                               std::optional<std::wstring_view> column);
  std::vector<BookRow> BookRows(const db::Sql& sql);

  db::Connection& connection_;
  db::Recordset& rs_;
};

// The recordset's field as text; empty when the field is missing or null.
std::wstring FieldText(const db::Recordset& rs, std::wstring_view name);

}  // namespace bible
