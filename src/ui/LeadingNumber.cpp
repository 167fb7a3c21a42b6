/*
 * Builds the value digit by digit in one pass and stops at the first character that cannot
 * continue the number.
 */
#include "ui/LeadingNumber.h"

namespace tovimo::ui {

double LeadingNumber(std::wstring_view text) {
  double whole = 0;
  double scale = 1;
  bool negative = false;
  bool started = false;
  bool fraction = false;
  for (wchar_t c : text) {
    // Blanks are skipped between digits too, so "1 000" reads as 1000.
    if (c == L' ' || c == L'\t' || c == L'\r' || c == L'\n') continue;
    if (!started && (c == L'-' || c == L'+')) {
      negative = c == L'-';
      started = true;
    } else if (c >= L'0' && c <= L'9') {
      started = true;
      if (fraction) {
        // For "12.5" whole is 12 here, scale becomes 0.1 and 5 * 0.1 is added.
        scale /= 10;
        whole += (c - L'0') * scale;
      } else {
        whole = whole * 10 + (c - L'0');
      }
    } else if (c == L'.' && !fraction) {
      started = true;
      fraction = true;
    } else {
      break;
    }
  }
  return negative ? -whole : whole;
}

}  // namespace tovimo::ui
