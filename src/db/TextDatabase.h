#pragma once
// The program-wide database objects, each created on first use and kept for the life of the program.
#include <string>

#include "db/Connection.h"
#include "db/Recordset.h"

namespace db {

Connection& TextDatabaseConnection();

// Reused by every window: each user closes it if open, then opens its own query.
Recordset& SharedRecordset();

// Owned by features that keep a position for paging while others reuse SharedRecordset.
Recordset& GradedHadithRecordset();
Recordset& BookPageRecordset();
Recordset& BibleCommentaryRecordset();
Recordset& QuranPageRecordset();
Recordset& SearchRecordset();

// The database file's full name inside the program folder.
std::wstring TextDatabasePath(const std::wstring& programFolder);

// Opens TextDatabaseConnection on the file in the program folder, once per run. A missing or unreadable
// file leaves it closed for good, silently: every later open of a recordset on it fails.
// The password comes from its setting (default kDefaultDatabasePassword).
bool OpenTextDatabase(const std::wstring& programFolder, const std::wstring& password);

}  // namespace db
