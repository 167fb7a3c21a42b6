/*
 * Owns the opening and closing of the connection that the features' cursors share. Open keeps the
 * password so that Reopen can use it again.
 */
#include "db/TextDatabase.h"

#include "db/DbTexts.h"

namespace db {

std::wstring TextDatabasePath(const std::wstring& programFolder) {
#ifdef _WIN32
  constexpr wchar_t kSeparator = L'\\';
#else
  constexpr wchar_t kSeparator = L'/';
#endif
  std::wstring path = programFolder;
  if (!path.empty() && path.back() != L'\\' && path.back() != L'/') path += kSeparator;
  return path + kTextDatabaseFileName;
}

bool TextDatabase::Open(const std::wstring& password) {
  password_ = password;
  // Counted before the attempt, so a failed opening changes Openings() too.
  ++openings_;
  return connection_.Open(file_, password_);
}

std::array<Recordset*, 12> TextDatabase::Cursors() {
  return {&quran.rows,        &quran.search,  &quran.pages, &hadith.rows,    &hadith.graded,
          &bible.rows,        &bible.search,  &bible.commentary, &library.pages, &bot,
          &announcements2,    &prayer};
}

bool TextDatabase::Reopen() {
  Close();
  ++openings_;
  return connection_.Open(file_, password_);
}

void TextDatabase::Close() {
  // Cursors go first, while the connection they read through is still open.
  for (Recordset* cursor : Cursors()) cursor->Close();
  connection_.Close();
}

}  // namespace db
