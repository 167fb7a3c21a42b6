#pragma once
// The forms of what the chat client writes into a room's history: a chat line is the sender, ": " and the
// message; a notice of the client's own starts with "***" (a join notice: "***", a blank, the nick and
// " has joined the " ...); a whisper is a block of paragraphs: a header that names the sender, the opening
// line, the message, the closing line.

namespace bridge {

inline constexpr wchar_t kSenderSeparator[] = L": ";
inline constexpr wchar_t kNoticeMark[] = L"***";
inline constexpr wchar_t kJoinPhrase[] = L" has joined the ";
inline constexpr wchar_t kWhisperBegin[] = L"***** Whisper";
inline constexpr wchar_t kWhisperEnd[] = L"***** End Whisper";

}  // namespace bridge
