/*
 * Turns SQL text and its values into a statement ready to step, and reads columns back as values.
 * Prepare converts the text to UTF-8, compiles it, checks that it is exactly one statement with as
 * many placeholders as values, then binds them in order. Every refusal returns null.
 */
#include "db/Statement.h"

#include "db/Utf8.h"

namespace db {
namespace {

bool BindValue(sqlite3_stmt* statement, int index, const Value& value) {
  if (value.IsNull()) return sqlite3_bind_null(statement, index) == SQLITE_OK;
  if (value.IsInteger()) return sqlite3_bind_int64(statement, index, value.Int()) == SQLITE_OK;
  if (value.IsReal()) return sqlite3_bind_double(statement, index, value.Real()) == SQLITE_OK;
  const std::string text = Utf8FromWide(value.Text());
  // SQLITE_TRANSIENT makes SQLite copy the bytes, since text is destroyed on return while the
  // statement lives on.
  return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) ==
         SQLITE_OK;
}

bool IsBlank(const char* tail) {
  for (; *tail; ++tail) {
    if (*tail != ' ' && *tail != '\t' && *tail != '\r' && *tail != '\n' && *tail != ';') return false;
  }
  return true;
}

wchar_t FoldAscii(wchar_t c) { return (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c - L'A' + L'a') : c; }

}  // namespace

bool SameColumnName(std::wstring_view a, std::wstring_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t k = 0; k < a.size(); ++k) {
    if (FoldAscii(a[k]) != FoldAscii(b[k])) return false;
  }
  return true;
}

Statement Prepare(sqlite3* database, std::wstring_view sql, const std::vector<Value>& params) {
  if (!database) return nullptr;
  const std::string text = Utf8FromWide(sql);
  sqlite3_stmt* raw = nullptr;
  const char* tail = nullptr;
  if (sqlite3_prepare_v2(database, text.c_str(), static_cast<int>(text.size() + 1), &raw, &tail) != SQLITE_OK) {
    return nullptr;
  }
  Statement statement(raw);
  // Empty SQL prepares without an error but gives no statement. The tail is what follows the first
  // statement: "select 1; " passes, "select 1; select 2" does not.
  if (!statement || !IsBlank(tail)) return nullptr;
  if (sqlite3_bind_parameter_count(raw) != static_cast<int>(params.size())) return nullptr;
  for (std::size_t k = 0; k < params.size(); ++k) {
    // SQLite numbers parameters from 1, so params[0] goes to index 1.
    if (!BindValue(raw, static_cast<int>(k + 1), params[k])) return nullptr;
  }
  return statement;
}

Value ColumnValue(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL: return Value();
    case SQLITE_INTEGER: return Value(static_cast<std::int64_t>(sqlite3_column_int64(statement, column)));
    case SQLITE_FLOAT: return Value(sqlite3_column_double(statement, column));
    default: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      // Asked after sqlite3_column_text, which may convert the field; the size is then that of the
      // UTF-8 text.
      const int size = sqlite3_column_bytes(statement, column);
      return Value(WideFromUtf8(std::string_view(text ? text : "", text ? size : 0)));
    }
  }
}

}  // namespace db
