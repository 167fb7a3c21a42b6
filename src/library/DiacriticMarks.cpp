/*
 * Copies a text character by character, leaving out eight Arabic vowel marks; the rest keeps its
 * order.
 */
#include "library/DiacriticMarks.h"

namespace library {

std::wstring StripVowelMarks(std::wstring_view text) {
  static constexpr wchar_t kMarks[] = {0x0652, 0x064E, 0x064B, 0x0650, 0x064D, 0x064F, 0x064C, 0x0651};
  std::wstring stripped;
  stripped.reserve(text.size());
  for (wchar_t c : text)
    if (std::wstring_view(kMarks, std::size(kMarks)).find(c) == std::wstring_view::npos) stripped.push_back(c);
  return stripped;
}

}  // namespace library
