#include "bridge/roomtext/ShownText.h"

#include "bridge/roomtext/EmoticonCodes.h"

namespace bridge {

namespace {

constexpr wchar_t kPictureCharacter = L'\uFFFC';  // a picture in a rich edit's text
constexpr std::size_t kNotShown = std::wstring_view::npos;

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

// How many characters of shown, from its start, show text as the client shows it; all of shown when it ends early
// where the client may have cut it; kNotShown when it does not begin with text so shown.
std::size_t ShowingLength(std::wstring_view shown, std::wstring_view text, ClientCut cut) {
  std::size_t i = 0, j = 0;  // in text, in shown
  while (i < text.size()) {
    if (j == shown.size()) return cut == ClientCut::Possible && i >= kShortestCut ? j : kNotShown;
    if (const std::size_t end = LineEndAt(text, i)) {
      const std::size_t shownEnd = LineEndAt(shown, j);
      if (!shownEnd) return kNotShown;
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
      if (same < code && j + same < shown.size()) return kNotShown;
      i += same;
      j += same;
      continue;
    }
    if (text[i] != shown[j]) return kNotShown;
    ++i;
    ++j;
  }
  return j;
}

}  // namespace

bool ShowsPost(std::wstring_view shown, std::wstring_view text, TextPart part, ClientCut cut) {
  shown = WithoutTrailingLineEnds(shown);
  const std::size_t length = ShowingLength(shown, WithoutTrailingLineEnds(text), cut);
  return length != kNotShown && (length == shown.size() || part == TextPart::Start);
}

std::size_t CharactersAdded(std::span<const std::wstring_view> line, std::span<const std::wstring_view> text) {
  if (text.empty() || line.size() < text.size()) return kNotShown;
  for (std::size_t i = 0; i + 1 < text.size(); ++i)
    if (!ShowsPost(line[i], text[i], TextPart::Whole, ClientCut::Never)) return kNotShown;
  const std::wstring_view last = line[text.size() - 1];
  const std::size_t length = ShowingLength(last, text.back(), ClientCut::Never);
  return length == kNotShown ? kNotShown : last.size() - length;
}

bool ShowsWhole(std::span<const std::wstring_view> line, std::span<const std::wstring_view> text) {
  return CharactersAdded(line, text) == 0;
}

}  // namespace bridge
