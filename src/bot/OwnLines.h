#pragma once
// The user's own lines in the room's text: a paragraph that names his nick before ": ", and the message it
// begins, as his sends and the program's posts are compared with it.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace bot {

// Whether paragraph is a line of ownNick's (an unknown own nick has none).
bool IsOwnLine(std::wstring_view paragraph, std::wstring_view ownNick);
// The first count of paragraphs joined by CR LF, the first without its sender and ": ".
std::wstring BodyOf(std::span<const std::wstring_view> paragraphs, std::size_t count);
// How many paragraphs text holds, paragraph ends at its end not counted; and its first count of them.
std::size_t ParagraphCount(std::wstring_view text);
std::wstring_view FirstParagraphs(std::wstring_view text, std::size_t count);

}  // namespace bot
