/*
 * Parses a typed number by hand in integer arithmetic, then shifts it by an offset and checks it
 * against the row count. GoToRow leaves all the parsing to WholeNumber.
 */
#include "library/GoToNumber.h"

namespace library {
namespace {

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

}  // namespace

std::optional<std::int64_t> WholeNumber(std::wstring_view text) {
  while (!text.empty() && text.front() == L' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == L' ') text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == L'-' || text.front() == L'+')) {
    negative = text.front() == L'-';
    text.remove_prefix(1);
  }
  size_t point = text.find(L'.');
  std::wstring_view whole = text.substr(0, point);
  std::wstring_view fraction = point == std::wstring_view::npos ? std::wstring_view{} : text.substr(point + 1);
  // "12." and ".5" pass because one side has digits; "." and a lone sign do not.
  if (whole.empty() && fraction.empty()) return std::nullopt;
  // Eighteen digits keep every sum below the 64-bit limit.
  if (whole.size() > 18) return std::nullopt;
  std::int64_t n = 0;
  for (wchar_t c : whole) {
    if (!IsDigit(c)) return std::nullopt;
    n = n * 10 + (c - L'0');
  }
  for (wchar_t c : fraction)
    if (!IsDigit(c)) return std::nullopt;
  if (!fraction.empty()) {
    bool above = fraction[0] > L'5';
    bool half = fraction[0] == L'5';
    // "12.50" is still a half, while "12.51" counts as above it and gives 13.
    if (half && fraction.find_first_not_of(L'0', 1) != std::wstring_view::npos) above = true, half = false;
    // n carries no sign yet, so "-13.5" rounds 13 up to 14 and comes out as -14.
    if (above || (half && n % 2 == 1)) ++n;
  }
  return negative ? -n : n;
}

std::optional<std::int64_t> GoToRow(std::wstring_view text, std::int64_t offset, std::int64_t rowCount) {
  auto n = WholeNumber(text);
  // Position 0 fails the range check below. With offset 1, "5" names position 6, which is row 5.
  std::int64_t position = n ? *n + offset : 0;
  if (position < 1 || position > rowCount) return std::nullopt;
  return position - 1;
}

}  // namespace library
