/*
 * Finds the passages to colour as start and length, both delimiters included, scanning left to
 * right without nesting. Positions count wchar_t units of the text given.
 */
#include "hadith/collections/CommentarySpans.h"

namespace hadith {
namespace {

// Both ends count: open 3 and close 7 give length 5.
TextSpan Through(size_t open, size_t close) {
  return {static_cast<int>(open), static_cast<int>(close - open + 1)};
}

}  // namespace

CommentaryMarks FindCommentaryMarks(std::wstring_view text) {
  CommentaryMarks marks;
  for (size_t from = 0;;) {
    size_t open = text.find(L'#', from);
    if (open == std::wstring_view::npos) break;
    size_t close = text.find(L'@', open);
    // An unclosed "#" keeps the spans found so far but leaves markers empty, so the caller removes
    // no character.
    if (close == std::wstring_view::npos) return marks;
    marks.spans.push_back(Through(open, close));
    from = close;
  }
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] == L'#' || text[i] == L'@') marks.markers.push_back(static_cast<int>(i));
  return marks;
}

std::vector<TextSpan> FindBracketSpans(std::wstring_view text) {
  std::vector<TextSpan> spans;
  for (size_t from = 0;;) {
    size_t open = text.find(L'(', from);
    if (open == std::wstring_view::npos) break;
    size_t close = text.find(L')', open);
    if (close == std::wstring_view::npos) {
      // An unclosed bracket runs to the end of the text.
      spans.push_back(Through(open, text.size() - 1));
      break;
    }
    spans.push_back(Through(open, close));
    from = close;
  }
  return spans;
}

}  // namespace hadith
