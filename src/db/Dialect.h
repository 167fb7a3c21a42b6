#pragma once
// The callers write the SQL of the original Access database; these rewrites make SQLite take it.
#include <optional>
#include <string>
#include <string_view>

namespace db {

// "delete * From T ..." becomes "delete From T ...": SQLite has no column list in a delete.
std::wstring TranslateDialect(std::wstring_view sql);

// A query of all columns of one table ("select * from T", optionally "where ..." and "order by ...").
struct SingleTableQuery {
  std::wstring table;
  // The same query with the row's rowid as one extra last column, so a changed row can be written back,
  // and in rowid order when it names no order: the original returned rows in the order they were added.
  std::wstring keyedSql;
  // The same query returning only the rowids, in the same order: a keyset's members.
  std::wstring keysetSql;
};
std::optional<SingleTableQuery> RecogniseSingleTableQuery(std::wstring_view sql);

}  // namespace db
