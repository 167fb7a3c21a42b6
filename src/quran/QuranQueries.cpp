/*
 * Builds the SQL statements that read the verse table, Table1. The language chooses a column name,
 * which has to be part of the statement's text because SQL cannot bind identifiers; names, numbers
 * and search words are bound to the question marks in order. Explicit ordering keeps the rows in a
 * repeatable sequence for callers that take the first row or fill lists.
 */
#include "quran/QuranQueries.h"

#include "quran/QuranTexts.h"

namespace quran {

// There is no error result: any code other than the Arabic one selects English.
QuranLanguage LanguageFromCode(std::wstring_view code) {
  return code == kArabicLanguageCode ? QuranLanguage::Arabic : QuranLanguage::English;
}

const wchar_t* SuraNameColumn(QuranLanguage language) {
  return language == QuranLanguage::Arabic ? L"SuraName_ar" : L"SuraName_en";
}

const wchar_t* VerseColumn(QuranLanguage language) {
  return language == QuranLanguage::Arabic ? L"Quran_AR" : L"Quran_en";
}

// The mapping is not one fixed offset: entry 1 gives 11, while 2, 3 and 4 give 8, 9 and 10. Any
// other entry gives 0.
int TafsirPosition(int entry) {
  switch (entry) {
    case 1: return 11;
    case 2: return 8;
    case 3: return 9;
    case 4: return 10;
    default: return 0;
  }
}

// Grouping yields one row per distinct name, and min(Sura) puts the names in sura order instead of
// alphabetical order. The name is column 0, where SuraNames reads it.
db::Sql SuraNamesQuery(QuranLanguage language) {
  const std::wstring column = SuraNameColumn(language);
  return db::Sql(L"select " + column + L", min(Sura) From Table1 group by " + column + L" order by min(Sura)");
}

// Verses with the same aya value fall back to rowid order.
db::Sql SuraVersesQuery(QuranLanguage language, std::wstring_view name) {
  return db::Sql(std::wstring(L"select * from Table1 where ") + SuraNameColumn(language) +
                 L" = ? collate nocase Order By aya Asc, rowid")
      .Bind(name);
}

// The number is bound before the name, matching the order of the question marks.
db::Sql VersePageQuery(QuranLanguage language, std::wstring_view number, std::wstring_view name) {
  return db::Sql(std::wstring(L"select * from Table1 WHERE aya = ? And ") + SuraNameColumn(language) +
                 L" = ? collate nocase order by rowid")
      .Bind(number)
      .Bind(name);
}

db::Sql PageVersesQuery(std::wstring_view pageNumber) {
  return db::Sql(L"select * from Table1 WHERE page = ? Order By id Asc").Bind(pageNumber);
}

db::Sql VerseRowQuery(std::wstring_view arabicText, std::wstring_view number) {
  return db::Sql(L"select * from Table1 where Quran_AR = ? collate nocase And aya = ? order by rowid")
      .Bind(arabicText)
      .Bind(number);
}

db::Sql VerseByTextQuery(std::wstring_view arabicText) {
  return db::Sql(L"select * from Table1 where Quran_AR = ? collate nocase order by rowid").Bind(arabicText);
}

// An empty word leaves the pattern '%%', which matches every row whose CompleteAya is not null.
db::Sql VerseSearchQuery(std::wstring_view word) {
  return db::Sql(L"select * from Table1 where CompleteAya like '%' || ? || '%' order by rowid").Bind(word);
}

// The inner query collects candidate rows from Table1_fts, and the outer condition checks the text
// in Table1 again, so an index entry that differs from its row adds no false hit. Each question
// mark is a separate parameter, hence the word is bound twice.
db::Sql VerseSearchIndexedQuery(std::wstring_view word) {
  return db::Sql(
             L"select * from Table1 where rowid in (select rowid from Table1_fts where CompleteAya like '%' || ? || "
             L"'%') and CompleteAya like '%' || ? || '%' order by rowid")
      .Bind(word)
      .Bind(word);
}

// Gives one row per page, ordered by the page's lowest id. PageRow counts on this order: page 5 is
// looked up at row 4.
db::Sql PageIndexQuery() { return db::Sql(L"select page, min(id) From Table1 group by page order by min(id)"); }

}  // namespace quran
