/*
 * Lower-cases by fixed code ranges, one unit to one unit, so the result keeps the length and
 * positions of the input.
 */
#include "bridge/richtext/TextCase.h"

namespace bridge {

wchar_t FoldCase(wchar_t c) {
  const unsigned u = static_cast<unsigned>(c);
  if (u < 0x80) return (u >= 'A' && u <= 'Z') ? static_cast<wchar_t>(u + 32) : c;
  // 0xD7 is the multiplication sign, which stands among the capitals but has no case.
  if (u >= 0xC0 && u <= 0xDE && u != 0xD7) return static_cast<wchar_t>(u + 32);
  if (u >= 0x100 && u <= 0x17F) {
    // Latin Extended-A pairs upper/lower as even/odd, except where the pairing shifts by one.
    if (u == 0x130) return L'i';
    if (u == 0x131 || u == 0x138 || u == 0x149 || u == 0x17F) return c;
    const bool oddPairs = (u >= 0x139 && u <= 0x148) || (u >= 0x179 && u <= 0x17E);
    // In these two runs the capitals are odd: 0x139 becomes 0x13A, and 0x13A stays.
    if (oddPairs) return (u % 2 == 1) ? static_cast<wchar_t>(u + 1) : c;
    // Its lower case lies outside this block, so the even/odd step below would give a wrong
    // letter.
    if (u == 0x178) return static_cast<wchar_t>(0xFF);
    return (u % 2 == 0) ? static_cast<wchar_t>(u + 1) : c;
  }
  if (u >= 0x391 && u <= 0x3AB && u != 0x3A2) return static_cast<wchar_t>(u + 32);
  if (u >= 0x410 && u <= 0x42F) return static_cast<wchar_t>(u + 32);
  if (u >= 0x400 && u <= 0x40F) return static_cast<wchar_t>(u + 80);
  if (u >= 0x531 && u <= 0x556) return static_cast<wchar_t>(u + 48);
  if (u >= 0xFF21 && u <= 0xFF3A) return static_cast<wchar_t>(u + 32);
  return c;
}

std::wstring ToLowerText(std::wstring_view text) {
  std::wstring lower(text);
  for (wchar_t& c : lower) c = FoldCase(c);
  return lower;
}

}  // namespace bridge
