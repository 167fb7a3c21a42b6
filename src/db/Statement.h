#pragma once
// A prepared SQLite statement with its parameters bound; internal to the database layer.
#include <memory>
#include <string_view>
#include <vector>

#include <sqlite3.h>

#include "db/Value.h"

namespace db {

struct StatementFinalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Null when SQLite refuses the text, when it holds more than one statement, or when the number of values
// differs from the number of placeholders: a missing or extra value is the caller's fault, not a null.
Statement Prepare(sqlite3* database, std::wstring_view sql, const std::vector<Value>& params);

Value ColumnValue(sqlite3_stmt* statement, int column);

// Column names compare without regard to the case of Latin letters.
bool SameColumnName(std::wstring_view a, std::wstring_view b);

}  // namespace db
