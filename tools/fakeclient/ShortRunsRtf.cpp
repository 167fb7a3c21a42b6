/*
 * Turns plain text into RTF by walking it paragraph by paragraph and cutting each into short runs,
 * with the colour switched at every cut.
 */
#include "ShortRunsRtf.h"

#include "bridge/richtext/MarkSafeCut.h"

namespace fakeclient {

namespace {

bool EndsParagraph(wchar_t c) { return c == L'\r' || c == L'\n'; }

// One character of a run; a paragraph end is written by the caller.
void AppendRtfCharacter(std::string& rtf, wchar_t c) {
  if (c == L'\\' || c == L'{' || c == L'}') {
    rtf += '\\';
    rtf += static_cast<char>(c);
  } else if (c < 0x80) {
    rtf += static_cast<char>(c);
  } else {
    rtf += "\\u" + std::to_string(static_cast<short>(c)) + "?";
  }
}

}  // namespace

bool HoldsLongParagraph(std::wstring_view text) {
  std::size_t length = 0;
  for (wchar_t c : text) {
    length = EndsParagraph(c) ? 0 : length + 1;
    if (length > kShortRunLength) return true;
  }
  return false;
}

std::string ShortRunsRtf(std::wstring_view text) {
  std::string rtf = "{\\rtf1\\ansi{\\colortbl;\\red0\\green0\\blue0;\\red1\\green0\\blue0;}";
  bool second = false;
  for (std::size_t i = 0; i < text.size();) {
    if (EndsParagraph(text[i])) {
      // A CR LF pair counts as one paragraph end; a CR as the last character compares unequal and
      // advances by one.
      i += text.compare(i, 2, L"\r\n") == 0 ? 2 : 1;
      rtf += "\\par ";
      continue;
    }
    std::size_t end = text.find_first_of(L"\r\n", i);
    if (end == std::wstring_view::npos) end = text.size();
    const std::wstring_view rest = text.substr(i, end - i);
    // The loop moves on by this length, so it relies on a cut of at least one character.
    const std::size_t run = bridge::MarkSafeCut(rest, kShortRunLength);
    rtf += second ? "\\cf2 " : "\\cf1 ";
    second = !second;
    for (wchar_t c : rest.substr(0, run)) AppendRtfCharacter(rtf, c);
    i += run;
  }
  return rtf + "}";
}

}  // namespace fakeclient
