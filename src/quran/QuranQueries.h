#pragma once
// The reader's statements on Table1. Column names come only from the program's own choices; every value that
// comes from a list, a box or a row (sura name, verse text, verse and page number, search word) is bound.
#include <string>
#include <string_view>

#include "db/Sql.h"

namespace quran {

// SuraNameColumn and VerseColumn as a pair: the lists show one language at a time.
enum class QuranLanguage { Arabic, English };
QuranLanguage LanguageFromCode(std::wstring_view code);
const wchar_t* SuraNameColumn(QuranLanguage language);
const wchar_t* VerseColumn(QuranLanguage language);

// Positions (0-based) of Table1 read by position.
inline constexpr int kAyaPosition = 2;
inline constexpr int kSuraNameArPosition = 3;
inline constexpr int kQuranArPosition = 5;
// The column each TafsirChooser entry (1 to 4) shows; 0 for no entry.
int TafsirPosition(int entry);

// One row per sura name, in the order of the smallest sura number carrying it.
db::Sql SuraNamesQuery(QuranLanguage language);
// The verses of the sura listed under name, in verse order.
db::Sql SuraVersesQuery(QuranLanguage language, std::wstring_view name);
// The rows of verse number in the sura listed under name.
db::Sql VersePageQuery(QuranLanguage language, std::wstring_view number, std::wstring_view name);
// The verses of a page in text order.
db::Sql PageVersesQuery(std::wstring_view pageNumber);
// The row with this Arabic text and verse number.
db::Sql VerseRowQuery(std::wstring_view arabicText, std::wstring_view number);
// The rows with this Arabic text (the first one is used).
db::Sql VerseByTextQuery(std::wstring_view arabicText);
// Every verse whose search text matches "%" word "%": "%" and "_" in the word keep their meaning.
db::Sql VerseSearchQuery(std::wstring_view word);
// The same search through the trigram index, for comparison; same rows in the same order.
db::Sql VerseSearchIndexedQuery(std::wstring_view word);
// One row per page, in the order of the page's first verse.
db::Sql PageIndexQuery();

}  // namespace quran
