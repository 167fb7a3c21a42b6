#include "db/TextDatabase.h"

#include "db/DbTexts.h"

namespace db {

Connection& TextDatabaseConnection() {
  static Connection connection;
  return connection;
}

Recordset& SharedRecordset() {
  static Recordset recordset;
  return recordset;
}

Recordset& GradedHadithRecordset() {
  static Recordset recordset;
  return recordset;
}

Recordset& BookPageRecordset() {
  static Recordset recordset;
  return recordset;
}

Recordset& BibleCommentaryRecordset() {
  static Recordset recordset;
  return recordset;
}

Recordset& QuranPageRecordset() {
  static Recordset recordset;
  return recordset;
}

Recordset& SearchRecordset() {
  static Recordset recordset;
  return recordset;
}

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

bool OpenTextDatabase(const std::wstring& programFolder, const std::wstring& password) {
  return TextDatabaseConnection().Open(TextDatabasePath(programFolder), password);
}

}  // namespace db
