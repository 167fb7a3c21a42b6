#pragma once
// The client's join notice, read for the nick that joined.
#include <string>
#include <string_view>

namespace bot {

// The nick of a join notice, the line the client writes itself: "***", blanks, the nick (no blanks in it) and
// " has joined the ". The nick keeps every character, a "***" inside it too. True when the line is a join
// notice; any other line leaves joinedNick as it was.
bool ParseJoinedNick(std::wstring_view line, std::wstring& joinedNick);

}  // namespace bot
