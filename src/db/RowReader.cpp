/*
 * Runs one query forward and converts a field only when it is asked for. The constructor
 * translates and prepares the SQL and keeps the column names; Next then steps, and the field
 * methods read the row the statement stands on. A failed prepare or step is told to the connection
 * and leaves the statement null, so later calls give no row.
 */
#include "db/RowReader.h"

#include <sqlite3.h>

#include "db/Dialect.h"
#include "db/Utf8.h"

namespace db {

RowReader::RowReader(Connection& connection, const Sql& sql) : connection_(&connection) {
  if (!connection.ReadyToRead()) return;
  sql_ = TranslateDialect(sql.Text());
  statement_ = Prepare(connection.Handle(), sql_, sql.Params());
  if (!statement_) {
    connection.ReadFailed(sql_);
    return;
  }
  for (int c = 0; c < sqlite3_column_count(statement_.get()); ++c) {
    const char* name = sqlite3_column_name(statement_.get(), c);
    names_.push_back(WideFromUtf8(name ? name : ""));
  }
}

bool RowReader::Next() {
  // Cleared before stepping: Has then refuses every column after the last row or a failure, when
  // the statement is null.
  row_ = false;
  if (!statement_ || done_) return false;
  const int rc = sqlite3_step(statement_.get());
  if (rc == SQLITE_ROW) return row_ = true;
  done_ = rc == SQLITE_DONE;
  if (!done_) connection_->ReadFailed(sql_);
  statement_.reset();
  return false;
}

int RowReader::Column(std::wstring_view name) const {
  for (std::size_t c = 0; c < names_.size(); ++c)
    if (SameColumnName(names_[c], name)) return static_cast<int>(c);
  return -1;
}

Value RowReader::Field(int column) const { return Has(column) ? ColumnValue(statement_.get(), column) : Value(); }

std::wstring RowReader::Text(int column) const {
  if (!Has(column)) return {};
  const int type = sqlite3_column_type(statement_.get(), column);
  // Numbers go through Value, so their digits match Field(column).Text().
  if (type != SQLITE_TEXT && type != SQLITE_BLOB) return Field(column).Text();
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
  const int size = sqlite3_column_bytes(statement_.get(), column);
  return WideFromUtf8(std::string_view(text ? text : "", text ? static_cast<std::size_t>(size) : 0));
}

bool RowReader::IsNull(int column) const {
  return !Has(column) || sqlite3_column_type(statement_.get(), column) == SQLITE_NULL;
}

}  // namespace db
