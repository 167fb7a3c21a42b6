#include "bridge/richtext/Strip.h"

namespace bridge {

std::wstring Strip(std::wstring_view line, std::wstring_view part) {
  std::wstring result(line);
  if (part.empty()) return result;
  // After a removal a new occurrence can only span the join, so the search resumes just before it.
  std::size_t from = 0;
  for (std::size_t at = result.find(part, from); at != std::wstring::npos; at = result.find(part, from)) {
    result.erase(at, part.size());
    from = at >= part.size() - 1 ? at - (part.size() - 1) : 0;
  }
  return result;
}

}  // namespace bridge
