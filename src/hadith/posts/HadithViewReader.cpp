/*
 * Copies the text and adds an LF after a CR that lacks one, including a CR at the very end.
 */
#include "hadith/posts/HadithViewReader.h"

namespace hadith {

std::wstring ParagraphEndsAsCrLf(const std::wstring& text) {
  std::wstring result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    result += text[i];
    if (text[i] == L'\r' && (i + 1 == text.size() || text[i + 1] != L'\n')) result += L'\n';
  }
  return result;
}

}  // namespace hadith
