#include "quran/PageMoves.h"

#include <limits>

namespace quran {

std::optional<std::int64_t> PageRow(std::int64_t n, std::int64_t rowCount) {
  if (n < 1 || n > rowCount) return std::nullopt;
  return n - 1;
}

std::int64_t PageNumberFromText(std::wstring_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == L' ') ++i;
  std::int64_t n = 0;
  for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i) {
    // Numbers too large for any page saturate instead of wrapping into a valid one.
    if (n > (std::numeric_limits<std::int64_t>::max() - 9) / 10) return std::numeric_limits<std::int64_t>::max();
    n = n * 10 + (text[i] - L'0');
  }
  return n;
}

}  // namespace quran
