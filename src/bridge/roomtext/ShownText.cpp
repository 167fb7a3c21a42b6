#include "bridge/roomtext/ShownText.h"

#include "bridge/roomtext/EmoticonCodes.h"

namespace bridge {

namespace {

constexpr wchar_t kPictureCharacter = L'\uFFFC';  // a picture in a rich edit's text

bool IsLineEnd(wchar_t c) { return c == L'\r' || c == L'\n'; }

// The length of the paragraph end at text[i] (CR LF, CR or LF), 0 when none is there.
std::size_t LineEndAt(std::wstring_view text, std::size_t i) {
  if (i >= text.size() || !IsLineEnd(text[i])) return 0;
  return text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n' ? 2 : 1;
}

std::wstring_view WithoutTrailingLineEnds(std::wstring_view text) {
  while (!text.empty() && IsLineEnd(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

bool ShowsPost(std::wstring_view shown, std::wstring_view text, bool textWhole, bool mayBeCut) {
  shown = WithoutTrailingLineEnds(shown);
  text = WithoutTrailingLineEnds(text);
  std::size_t i = 0, j = 0;  // in text, in shown
  while (i < text.size()) {
    if (j == shown.size()) return mayBeCut && i >= kShortestCut;
    if (const std::size_t end = LineEndAt(text, i)) {
      const std::size_t shownEnd = LineEndAt(shown, j);
      if (!shownEnd) return false;
      i += end;
      j += shownEnd;
      continue;
    }
    if (const std::size_t code = CodeLength(text.substr(i))) {
      if (shown[j] == kPictureCharacter) {
        i += code;
        ++j;
        continue;
      }
      const std::wstring_view letters = text.substr(i, code), part = shown.substr(j, code);
      std::size_t same = 0;
      while (same < part.size() && part[same] == letters[same]) ++same;
      // Cut inside the code, the client shows the part it kept as letters.
      if (same < code && j + same < shown.size()) return false;
      i += same;
      j += same;
      continue;
    }
    if (text[i] != shown[j]) return false;
    ++i;
    ++j;
  }
  return j == shown.size() || !textWhole;
}

}  // namespace bridge
