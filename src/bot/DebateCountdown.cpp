/*
 * Counts a debate's time down on the texts of its boxes, holding no state of its own. TickDebate
 * lowers the smallest unit that is not 0 and refills the units below it, writing plain numbers
 * that FormatTwoDigits can pad. IsNumber judges a whole text, while the countdown itself takes
 * whatever LeadingNumber reads.
 */
#include "bot/DebateCountdown.h"

#include <cmath>
#include <cstdio>
#include <cwchar>
#include <string>

#include "ui/LeadingNumber.h"

namespace bot {
namespace {

using tovimo::ui::LeadingNumber;

constexpr wchar_t kFiftyNine[] = L"59";

// A whole text that is a number: blanks around it, a sign, digits and one decimal point.
bool IsNumber(std::wstring_view text) {
  std::size_t i = 0, end = text.size();
  while (i < end && text[i] == L' ') ++i;
  while (end > i && text[end - 1] == L' ') --end;
  if (i < end && (text[i] == L'-' || text[i] == L'+')) ++i;
  bool digits = false, point = false;
  for (; i < end; ++i) {
    if (text[i] >= L'0' && text[i] <= L'9') {
      digits = true;
    } else if (text[i] == L'.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  // A lone sign or point fails for want of a digit, while "5." and ".5" pass.
  return digits;
}

std::wstring Plain(double value) {
  wchar_t buffer[64];
  // %.15g drops trailing zeros, so 5 less 1 is written "4" and not "4.000000".
  std::swprintf(buffer, 64, L"%.15g", value);
  return buffer;
}

}  // namespace

std::wstring FormatTwoDigits(std::wstring_view text) {
  if (!IsNumber(text)) return std::wstring(text);
  double rounded = std::round(LeadingNumber(text));
  // -0.4 rounds to negative zero, which equals 0, so it shows no sign.
  if (rounded == 0) return L"00";
  // A typed number may run to hundreds of digits: the text is sized to what the conversion needs.
  const double magnitude = std::fabs(rounded);
  const int length = std::snprintf(nullptr, 0, "%02.0f", magnitude);
  if (length <= 0) return std::wstring(text);
  std::string digits(static_cast<std::size_t>(length), '\0');
  // The extra one is for the terminating null, which falls on the string's own terminator.
  std::snprintf(digits.data(), digits.size() + 1, "%02.0f", magnitude);
  // The sign is added outside the padding, so it does not use up one of the two digits.
  return (rounded < 0 ? L"-" : L"") + std::wstring(digits.begin(), digits.end());
}

bool IsZero(const DebateTime& time) {
  return LeadingNumber(time.hours) == 0 && LeadingNumber(time.minutes) == 0 && LeadingNumber(time.seconds) == 0;
}

DebateTick TickDebate(const DebateTime& time) {
  DebateTick tick{time};
  // The order of the tests is the borrowing: 1, 0, 0 becomes 0, 59, 59, and 0, 5, 0 becomes 0, 4,
  // 59.
  if (double seconds = LeadingNumber(time.seconds); seconds != 0) {
    tick.time.seconds = Plain(seconds - 1);
  } else if (double minutes = LeadingNumber(time.minutes); minutes != 0) {
    tick.time.minutes = Plain(minutes - 1);
    tick.time.seconds = kFiftyNine;
  } else if (double hours = LeadingNumber(time.hours); hours != 0) {
    tick.time.hours = Plain(hours - 1);
    tick.time.minutes = kFiftyNine;
    tick.time.seconds = kFiftyNine;
  } else {
    tick.finished = true;
  }
  return tick;
}

}  // namespace bot
