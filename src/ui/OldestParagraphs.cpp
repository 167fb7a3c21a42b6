#include "ui/OldestParagraphs.h"

#include <algorithm>

namespace tovimo::ui {

int OldestParagraphsLength(std::wstring_view text, int keptLength) {
  const std::size_t kept = static_cast<std::size_t>(std::max(keptLength, 0));
  if (text.size() <= kept) return 0;
  const std::size_t lastEnd = text.rfind(L'\r');
  if (lastEnd == std::wstring_view::npos) return 0;  // one paragraph: nothing to drop
  // The first paragraph that starts at or after the first character that may stay, but never past the last one.
  const std::size_t earliest = text.size() - kept;
  const std::size_t end = text[earliest - 1] == L'\r' ? earliest - 1 : text.find(L'\r', earliest);
  return static_cast<int>(std::min(end, lastEnd) + 1);
}

}  // namespace tovimo::ui
