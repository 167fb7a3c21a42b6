/*
 * Writes a plain text as pieces, each behind a colour tag blended between two colours.
 * MakeGradientText splits both colours into channels by way of their hexadecimal digits, and
 * BuildGradientTags cuts the text, asks Interpolate for each channel and escapes the characters.
 * An empty text gives an empty result.
 */
#include "bridge/gradient/GradientText.h"

#include <cstdio>

#include "bridge/gradient/TaggedTextTags.h"

namespace bridge {
namespace {

std::wstring Hex2(int value) {
  wchar_t buffer[8];
  // The mask keeps the low byte, so a channel takes exactly two digits.
  std::swprintf(buffer, 8, L"%02X", static_cast<unsigned>(value) & 0xFFu);
  return buffer;
}

// v1 + end * (v2 - v1) / length, rounded to the nearest whole number, a half to the even neighbour.
int Interpolate(int v1, int v2, std::int64_t end, std::int64_t length) {
  const std::int64_t numerator = v1 * length + end * (v2 - v1);
  std::int64_t quotient = numerator / length;
  std::int64_t remainder = numerator % length;
  // Division truncates toward zero; this turns it into rounding down, so the remainder is never
  // negative. For -3 / 2, quotient -1 and remainder -1 become -2 and 1.
  if (remainder < 0) {
    remainder += length;
    quotient -= 1;
  }
  const std::int64_t twice = 2 * remainder;
  // With length 2, numerator 1 stays at 0 and numerator 3 goes from 1 up to 2: each half lands on
  // the even number.
  if (twice > length || (twice == length && quotient % 2 != 0)) quotient += 1;
  return static_cast<int>(quotient);
}

void AppendEscaped(std::wstring& out, std::wstring_view piece) {
  for (wchar_t c : piece) {
    if (c == kTagOpen)
      out += kEscapedTagOpen;
    else
      out += c;
  }
}

}  // namespace

std::wstring PadHex6(std::int32_t colour) {
  wchar_t buffer[16];
  std::swprintf(buffer, 16, L"%06X", static_cast<std::uint32_t>(colour));
  return buffer;
}

std::int64_t HexToNumber(std::wstring_view digits) {
  // Eight digits are at most 0xFFFFFFFF, which fits the 64-bit result.
  if (digits.size() > 8) digits = digits.substr(digits.size() - 8);
  std::int64_t value = 0;
  for (wchar_t c : digits) {
    int digit = 0;
    if (c >= L'0' && c <= L'9')
      digit = c - L'0';
    else if (c >= L'a' && c <= L'f')
      digit = c - L'a' + 10;
    else if (c >= L'A' && c <= L'F')
      digit = c - L'A' + 10;
    value = value * 16 + digit;
  }
  return value;
}

std::wstring BuildGradientTags(int red1, int green1, int blue1, int red2, int green2, int blue2,
                               std::wstring_view text) {
  const std::int64_t length = static_cast<std::int64_t>(text.size());
  std::int64_t chunk = (length + 2) / 5;  // length / 5 to the nearest; it never lies halfway
  if (chunk == 0) chunk = 1;
  std::wstring result;
  for (std::int64_t i = 1; i <= length; i += chunk) {
    // Positions count from 1, and a piece ends at i; the last one runs on to the end of the text.
    // For length 12, chunk is 2 and the pieces are 1, 2-3, 4-5, 6-7, 8-9 and 10-12. As the last
    // end equals length, its colour is exactly the second one, while the first piece is already
    // one step in: red from 255 to 0 starts at 234.
    const std::int64_t end = i + chunk > length ? length : i;
    const std::int64_t first = i - chunk + 1 > 1 ? i - chunk + 1 : 1;
    result += kColourTagStart;
    result += Hex2(Interpolate(red1, red2, end, length));
    result += Hex2(Interpolate(green1, green2, end, length));
    result += Hex2(Interpolate(blue1, blue2, end, length));
    result += kTagClose;
    AppendEscaped(result, text.substr(static_cast<size_t>(first - 1), static_cast<size_t>(end - first + 1)));
  }
  return result;
}

std::wstring MakeGradientText(std::int32_t colour1, std::int32_t colour2, std::wstring_view text) {
  // A colour reads 0xBBGGRR: red is the last two hexadecimal digits, blue the first two.
  auto split = [](std::int32_t colour, int& red, int& green, int& blue) {
    const std::wstring digits = PadHex6(colour);
    blue = static_cast<int>(HexToNumber(std::wstring_view(digits).substr(0, 2)));
    green = static_cast<int>(HexToNumber(std::wstring_view(digits).substr(2, 2)));
    red = static_cast<int>(HexToNumber(std::wstring_view(digits).substr(digits.size() - 2)));
  };
  int r1, g1, b1, r2, g2, b2;
  split(colour1, r1, g1, b1);
  split(colour2, r2, g2, b2);
  return BuildGradientTags(r1, g1, b1, r2, g2, b2, text);
}

}  // namespace bridge
