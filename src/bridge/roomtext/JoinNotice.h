#pragma once
// The client's join notice, read for the nick that joined.
#include <string>
#include <string_view>

namespace bridge {

// The nick of a join notice, the line the client writes itself: "***", blanks, the nick (no blanks in it) and
// " has joined the ". The nick keeps every character, a "***" inside it too. Empty when line is no join notice.
std::wstring JoinedNickOf(std::wstring_view line);

}  // namespace bridge
