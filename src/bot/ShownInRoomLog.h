#pragma once
// What the room log shows of a sender or a message.
#include <cstddef>
#include <string>
#include <string_view>

// No windows.h here: this logic is shared with the native build.

namespace bot {

// As much as the client itself shows of a post. A rich-text box lays out a paragraph in time and memory that grow
// with the square of its length (docs/benchmarks.md, the room log).
inline constexpr std::size_t kRoomLogPieceLimit = 500;

// text whole when it has at most kRoomLogPieceLimit characters; a longer text keeps its first kRoomLogPieceLimit
// characters (fewer where the cut would part a letter from its marks or split a surrogate pair) and ends in
// kRoomLogCutMark.
std::wstring ShownInRoomLog(std::wstring_view text);

}  // namespace bot
