/*
 * Reads a stretch so that index i of the result is position from + i, folding each CR LF into its
 * LF when more characters than positions came back.
 */
#include "bridge/roomtext/HistoryPositions.h"

namespace bridge {

std::optional<std::wstring> ReadPositions(HistoryText& box, long from, long to) {
  auto text = box.Text(from, to);
  if (!text) return std::nullopt;
  const auto positions = static_cast<std::size_t>(to - from);
  if (text->size() > positions) {
    std::wstring single;
    single.reserve(text->size());
    for (std::size_t i = 0; i < text->size(); ++i)
      if ((*text)[i] != L'\r' || i + 1 == text->size() || (*text)[i + 1] != L'\n') single += (*text)[i];
    text = std::move(single);
  }
  // Three positions read as "a", CR, LF, "b" fold to three characters and pass; any other count
  // would shift every later index.
  if (text->size() != positions) return std::nullopt;
  return text;
}

}  // namespace bridge
