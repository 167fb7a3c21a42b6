#include "bridge/roomtext/ParagraphLines.h"

namespace bridge {

std::wstring JoinParagraphLines(int last, const std::function<bool(int)>& endsParagraph,
                                const std::function<std::wstring(int)>& lineText) {
  if (last < 0) return {};
  int first = last;
  while (first > 0 && !endsParagraph(first - 1)) --first;
  std::wstring joined;
  for (int line = first; line <= last; ++line) joined += lineText(line);
  return joined;
}

}  // namespace bridge
