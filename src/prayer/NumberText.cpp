#include "prayer/NumberText.h"

#include <charconv>
#include <system_error>

namespace prayer {

std::optional<double> ParseNumber(const std::wstring& text) {
  size_t first = text.find_first_not_of(L' ');
  if (first == std::wstring::npos) return std::nullopt;
  std::string narrow;
  bool digits = false, point = false;
  for (size_t i = first, end = text.find_last_not_of(L' '); i <= end; ++i) {
    wchar_t c = text[i];
    bool sign = (c == L'-' || c == L'+') && i == first;
    if (c >= L'0' && c <= L'9') {
      digits = true;
    } else if (c == L'.' && !point) {
      point = true;
    } else if (!sign) {
      return std::nullopt;
    }
    if (c != L'+') narrow += static_cast<char>(c);
  }
  if (!digits) return std::nullopt;
  double value = 0;
  // A number too large for a double is no number: taken as 0 it would put the place on the equator.
  if (std::from_chars(narrow.data(), narrow.data() + narrow.size(), value).ec != std::errc()) return std::nullopt;
  return value;
}

}  // namespace prayer
