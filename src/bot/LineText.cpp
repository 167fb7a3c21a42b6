/*
 * Trims spaces and cuts out substrings, returning new strings that do not depend on the input's
 * lifetime.
 */
#include "bot/LineText.h"

namespace bot {

std::wstring TrimLeadingBlanks(std::wstring_view text) {
  const auto first = text.find_first_not_of(L' ');
  return first == std::wstring_view::npos ? std::wstring() : std::wstring(text.substr(first));
}

std::wstring TrimBlanks(std::wstring_view text) {
  const auto first = text.find_first_not_of(L' ');
  if (first == std::wstring_view::npos) return {};
  return std::wstring(text.substr(first, text.find_last_not_of(L' ') - first + 1));
}

std::wstring RemoveEvery(std::wstring_view text, std::wstring_view part) {
  // An empty part would be found at the same place forever.
  if (part.empty()) return std::wstring(text);
  std::wstring out;
  std::size_t from = 0;
  for (auto at = text.find(part); at != std::wstring_view::npos; at = text.find(part, from)) {
    out.append(text.substr(from, at - from));
    // The search goes on in the source, not in out: removing "ab" from "aabb" leaves "ab".
    from = at + part.size();
  }
  out.append(text.substr(from));
  return out;
}

}  // namespace bot
