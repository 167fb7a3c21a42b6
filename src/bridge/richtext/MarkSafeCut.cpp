#include "bridge/richtext/MarkSafeCut.h"

namespace bridge {

bool IsCombiningMark(wchar_t c) {
  return (c >= 0x0300 && c <= 0x036F) || (c >= 0x0610 && c <= 0x061A) || (c >= 0x064B && c <= 0x065F) ||
         c == 0x0670 || (c >= 0x06D6 && c <= 0x06DC) || (c >= 0x06DF && c <= 0x06E4) || c == 0x06E7 ||
         c == 0x06E8 || (c >= 0x06EA && c <= 0x06ED) || (c >= 0x08D3 && c <= 0x08FF);
}

namespace {

bool IsLowSurrogate(wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

std::size_t MarkSafeCut(std::wstring_view text, std::size_t limit) {
  if (text.size() <= limit) return text.size();
  std::size_t cut = limit;
  while (cut > 0 && (IsCombiningMark(text[cut]) || IsLowSurrogate(text[cut]))) --cut;
  if (cut > 0) return cut;
  // Marks all the way back to the start: cut at limit, after the low half of a pair that stands there.
  return IsLowSurrogate(text[limit]) ? limit + 1 : limit;
}

}  // namespace bridge
