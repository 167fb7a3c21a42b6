/*
 * Builds an int digit by digit, or gives nothing.
 */
#include "bridge/roomtext/RowNumber.h"

namespace bridge {

std::optional<int> ParseRowNumber(std::wstring_view text) {
  // Nine digits, at most 999999999, cannot overflow a 32-bit int.
  if (text.empty() || text.size() > 9) return std::nullopt;
  int number = 0;
  for (wchar_t c : text) {
    if (c < L'0' || c > L'9') return std::nullopt;
    number = number * 10 + (c - L'0');
  }
  return number;
}

}  // namespace bridge
