/*
 * Converts a stored value to text, integer or real on request, leaving the value itself unchanged.
 * Each method tests the type held; texts are parsed by ParseNumber, and reals become integers
 * through RoundToInt. Nothing here reports a failure: what cannot be converted gives an empty text
 * or 0.
 */
#include "db/Value.h"

#include <charconv>
#include <cmath>

#include "db/Utf8.h"

namespace db {
namespace {

// A whole text holding one number, blanks around it allowed; integers keep all 64 bits.
template <class Number>
std::optional<Number> ParseNumber(const std::wstring& text) {
  const std::string narrow = Utf8FromWide(text);
  // An empty or all-blank text has no first character to parse and is no number.
  const auto first = narrow.find_first_not_of(" \t");
  if (first == std::string::npos) return std::nullopt;
  const char* begin = narrow.data() + first;
  const char* end = narrow.data() + narrow.find_last_not_of(" \t") + 1;
  // from_chars accepts a minus sign but no plus.
  if (*begin == '+') ++begin;
  Number number{};
  auto [ptr, ec] = std::from_chars(begin, end, number);
  // The number must reach the end: "12abc" stops at "a" and is refused.
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return number;
}

// Rounds half to even like the integer conversion of the callers' language; out-of-range gives 0.
std::int64_t RoundToInt(double number) {
  // With the default rounding mode, 2.5 gives 2 and 3.5 gives 4.
  const double rounded = std::nearbyint(number);
  if (!std::isfinite(rounded) || rounded < -9.2e18 || rounded > 9.2e18) return 0;
  return static_cast<std::int64_t>(rounded);
}

}  // namespace

std::wstring Value::Text() const {
  if (const auto* text = std::get_if<std::wstring>(&data_)) return *text;
  if (const auto* integer = std::get_if<std::int64_t>(&data_)) return std::to_wstring(*integer);
  if (const auto* real = std::get_if<double>(&data_)) {
    char buffer[64];
    // Writes the shortest digits that read back as the same double, whatever the locale: 0.1 gives
    // "0.1".
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, *real);
    return ec == std::errc() ? WideFromUtf8(std::string_view(buffer, ptr - buffer)) : std::wstring();
  }
  return {};
}

std::int64_t Value::Int() const {
  if (const auto* integer = std::get_if<std::int64_t>(&data_)) return *integer;
  if (const auto* real = std::get_if<double>(&data_)) return RoundToInt(*real);
  if (const auto* text = std::get_if<std::wstring>(&data_)) {
    // Tried first because a double cannot hold every 64-bit integer exactly. "12.7" fails here,
    // parses as a real and rounds to 13.
    if (const auto integer = ParseNumber<std::int64_t>(*text)) return *integer;
    const auto number = ParseNumber<double>(*text);
    return number ? RoundToInt(*number) : 0;
  }
  return 0;
}

double Value::Real() const {
  if (const auto* integer = std::get_if<std::int64_t>(&data_)) return static_cast<double>(*integer);
  if (const auto* real = std::get_if<double>(&data_)) return *real;
  if (const auto* text = std::get_if<std::wstring>(&data_)) return ParseNumber<double>(*text).value_or(0.0);
  return 0;
}

}  // namespace db
