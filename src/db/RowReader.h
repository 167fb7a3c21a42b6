#pragma once
// A long read of many rows of which a few columns are needed (a search over a whole table): the query is stepped
// once, forward, and a column is converted only when it is read. A recordset would convert every column of
// every row into its snapshot first, which costs more than finding the rows.
//
// Failures are return values, as with a recordset: a query that cannot be run gives no row and is not Done(), and
// the connection keeps and tells why (Connection::ReadFailed).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "db/Connection.h"
#include "db/Sql.h"
#include "db/Statement.h"
#include "db/Value.h"

namespace db {

class RowReader {
 public:
  RowReader(Connection& connection, const Sql& sql);

  // Moves to the next row; false at the end of the rows or when the query fails.
  bool Next();
  // True once every row has been read without a failure.
  bool Done() const { return done_; }

  // The query's number of columns.
  int Columns() const { return static_cast<int>(names_.size()); }
  // A column's position by name, letter case ignored; -1 when the query has no such column.
  int Column(std::wstring_view name) const;
  // The current row's field as a recordset reads it; null for no such column.
  Value Field(int column) const;
  // The field's text (Value::Text); empty for a null or no such column.
  std::wstring Text(int column) const;
  std::wstring Text(std::wstring_view name) const { return Text(Column(name)); }
  bool IsNull(int column) const;
  bool IsNull(std::wstring_view name) const { return IsNull(Column(name)); }

 private:
  bool Has(int column) const { return row_ && column >= 0 && column < static_cast<int>(names_.size()); }

  Connection* connection_;
  std::wstring sql_;
  Statement statement_;
  std::vector<std::wstring> names_;
  bool row_ = false;
  bool done_ = false;
};

}  // namespace db
