#pragma once
// A statement: the program's own SQL text with "?" placeholders, and the values bound to them in order.
// Outside text (room lines, typed boxes, list entries, file names) reaches the database only as a bound value:
//   rs.Open(db::Sql(L"select * from TB3 where Word = ? collate nocase").Bind(word));
//   connection.Execute(db::Query(L"delete * From Tb4 WHERE ID = ?", id));
// A literal converts by itself; text built at run time needs the explicit constructor, so splicing shows.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "db/Value.h"

namespace db {

class Sql {
 public:
  template <std::size_t N>
  Sql(const wchar_t (&literal)[N]) : text_(literal) {}
  explicit Sql(std::wstring programText) : text_(std::move(programText)) {}

  Sql& Bind(Value value) & {
    params_.push_back(std::move(value));
    return *this;
  }
  Sql&& Bind(Value value) && {
    params_.push_back(std::move(value));
    return std::move(*this);
  }

  const std::wstring& Text() const { return text_; }
  const std::vector<Value>& Params() const { return params_; }

 private:
  std::wstring text_;
  std::vector<Value> params_;
};

template <std::size_t N, class... Args>
Sql Query(const wchar_t (&literal)[N], Args&&... values) {
  Sql sql(literal);
  (sql.Bind(Value(std::forward<Args>(values))), ...);
  return sql;
}

}  // namespace db
