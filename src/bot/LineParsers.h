#pragma once
// The parsers of the newest room line. Each leaves its field as it was when the line does not carry what it
// looks for, so the fields carry over from tick to tick.
#include <string>
#include <string_view>

namespace bot {

// The text after the last ": ", without leading blanks and lone CRs.
void ParseChatMessage(std::wstring_view line, std::wstring& message);
// The text before the first ": ", without outer blanks.
void ParseChatSender(std::wstring_view line, std::wstring& sender);
// The text after the last occurrence of key in message; trim removes its leading blanks.
void ParseKeywordArgument(std::wstring_view message, std::wstring_view key, std::wstring& field, bool trim);
// The nick of a join notice, the line the client writes itself: "***", blanks, the nick (no blanks in it) and
// " has joined the ". The nick keeps every character, a "***" inside it too. True when the line is a join
// notice; any other line leaves joinedNick as it was.
bool ParseJoinedNick(std::wstring_view line, std::wstring& joinedNick);

}  // namespace bot
