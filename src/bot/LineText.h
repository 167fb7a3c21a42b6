#pragma once
// Text clean-up of room lines as the bot reads them. Blanks are spaces only.
#include <string>
#include <string_view>

namespace bot {

std::wstring TrimLeadingBlanks(std::wstring_view text);
std::wstring TrimBlanks(std::wstring_view text);
// Every occurrence of part removed, scanning once from the left ("a@@b" without "@" is "ab").
std::wstring RemoveEvery(std::wstring_view text, std::wstring_view part);

}  // namespace bot
