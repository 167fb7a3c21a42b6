#pragma once
// Reading a field of the current row as text; none when there is no current row or no such field, so a
// lookup that found nothing leaves the fields it would have set as they were.
#include <optional>
#include <string>
#include <string_view>

#include "db/Recordset.h"

namespace quran {

inline std::optional<std::wstring> FieldText(const db::Recordset& rs, std::wstring_view name) {
  auto value = rs.Field(name);
  if (!value) return std::nullopt;
  return value->Text();
}

inline std::optional<std::wstring> FieldText(const db::Recordset& rs, int position) {
  auto value = rs.Field(position);
  if (!value) return std::nullopt;
  return value->Text();
}

// Blanks removed at both ends.
inline std::wstring Trimmed(const std::wstring& text) {
  const auto first = text.find_first_not_of(L' ');
  if (first == std::wstring::npos) return L"";
  return text.substr(first, text.find_last_not_of(L' ') - first + 1);
}

}  // namespace quran
