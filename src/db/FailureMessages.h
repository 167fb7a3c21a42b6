#pragma once
// What the person is told when the text database could not be opened or read or a change could not be stored,
// composed of the texts of DbTexts.h, one part a line.
#include <string>

#include "db/DatabaseError.h"

namespace db {

// The cause alone; empty when there is none to tell.
std::wstring CauseText(const DatabaseError& error);
// A change the database did not take, and why when SQLite said.
std::wstring StoreFailedMessage(const DatabaseError& error);
// The database file could not be opened at start-up.
std::wstring OpenFailedMessage(const std::wstring& file, const DatabaseError& error);
// A feature read the database that could not be opened.
std::wstring NeedsDatabaseMessage(const DatabaseError& error);
// A feature's read of the open database failed.
std::wstring ReadFailedMessage(const DatabaseError& error);
// The database file opened read-only at start-up.
std::wstring ReadOnlyDatabaseMessage(const std::wstring& file);

}  // namespace db
