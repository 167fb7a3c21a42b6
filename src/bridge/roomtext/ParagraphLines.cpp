/*
 * Walks up from a display line to the line after the previous paragraph's end, then joins
 * downwards.
 */
#include "bridge/roomtext/ParagraphLines.h"

namespace bridge {

namespace {

int FirstLineOf(int last, const std::function<bool(int)>& endsParagraph) {
  int first = last;
  while (first > 0 && !endsParagraph(first - 1)) --first;
  return first;
}

}  // namespace

std::wstring JoinParagraphLines(int last, const std::function<bool(int)>& endsParagraph,
                                const std::function<std::wstring(int)>& lineText, int above) {
  for (; above > 0 && last >= 0; --above) last = FirstLineOf(last, endsParagraph) - 1;
  if (last < 0) return {};
  std::wstring joined;
  for (int line = FirstLineOf(last, endsParagraph); line <= last; ++line) joined += lineText(line);
  return joined;
}

}  // namespace bridge
