#include "library/ReplaceString.h"

namespace library {
namespace {

// The character a letter becomes; 0 when it is dropped. Every other character stays.
wchar_t Folded(wchar_t c) {
  switch (c) {
    case 0x0623: case 0x0625: case 0x0622: return 0x0627;  // alef with hamza or madda -> alef
    case 0x0647: return 0x0629;                            // heh -> teh marbuta
    case 0x0624: return 0x0648;                            // waw with hamza -> waw
    case 0x0626: case 0x0649: return 0x064A;               // yeh with hamza, alef maksura -> yeh
    case 0x064E: case 0x0650: case L'~': case 0x064B: case 0x064D: case 0x0652: case 0x064F: case 0x064C:
    case 0x0651:
      return 0;  // vowel marks, "~" and shadda are dropped
    default: return c;
  }
}

}  // namespace

std::wstring ReplaceString(std::wstring_view text) {
  std::wstring result;
  result.reserve(text.size());
  for (wchar_t c : text)
    if (wchar_t folded = Folded(c)) result.push_back(folded);
  return result;
}

}  // namespace library
