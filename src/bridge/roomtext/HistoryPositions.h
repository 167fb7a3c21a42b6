#pragma once
// Reading a history box by positions, as its length counts them.
#include <optional>
#include <string>

#include "bridge/roomtext/HistoryText.h"

namespace bridge {

inline bool IsParagraphEnd(wchar_t c) { return c == L'\r' || c == L'\n'; }

// The box's characters from..to, one character a position: a box that gives a paragraph end as CR LF takes one
// position for the pair. Nothing when they cannot be read, or not as that many.
std::optional<std::wstring> ReadPositions(HistoryText& box, long from, long to);

}  // namespace bridge
