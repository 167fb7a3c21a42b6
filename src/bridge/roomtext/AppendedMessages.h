#pragma once
// What a stretch of the history that the client appended says about the messages in it.
//
// The client appends a whole message at once, so a stretch read between two places where the text ended begins
// and ends at message boundaries. Where one message ends and the next begins inside it is not written anywhere:
// a message may have several paragraphs, and a paragraph of anyone's message may look like the first paragraph
// of another ("me: ..."), like a notice of the client's ("*** ...") or like a whole whisper block. So the
// stretch is read in every way the client's forms allow, and a message is told only where every reading agrees
// where it begins and where it ends, but for a whisper block that closes the stretch under a header where a
// message surely begins: that is the client's block. What lies between two such places in several ways is
// Unclear, and nobody is taken to have said more of it than its first paragraph.
//
// The forms: a chat message is a line that holds ": " (its sender before it) and any paragraphs after it; a
// notice of the client's is one paragraph that starts with "***"; a whisper block is a header, the opening line,
// the message and the closing line, and ends at the first closing line after its opening line. A stretch's first
// paragraph begins a message whatever its form.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/roomtext/RoomMessage.h"

namespace bridge {

// The paragraphs of text, each without its paragraph end (CR LF, CR or LF); an end at the very end of the text
// opens no further paragraph.
std::vector<std::wstring_view> SplitParagraphs(std::wstring_view text);

// text with each paragraph end as CR LF, and none at its end.
std::wstring JoinedParagraphs(std::wstring_view text);

// Paragraphs [first, end) of a stretch: one message of kind, or, Unclear, paragraphs whose messages cannot be
// told apart.
struct MessageSpan {
  std::size_t first = 0, end = 0;
  RoomMessageKind kind = RoomMessageKind::Unclear;
};

// The messages of paragraphs, a stretch that begins where a message begins and ends where one ends: spans that
// cover every paragraph, oldest first. In time linear in the paragraphs.
std::vector<MessageSpan> TellMessagesApart(const std::vector<std::wstring_view>& paragraphs);

// The messages of text, a stretch that begins where a message begins and ends where one ends, that begin at
// character from or after it, oldest first; the serials are left to the caller. A message that begins before
// from and ends after it is cut there into an Unclear stretch that begins nowhere surely.
std::vector<RoomMessage> AppendedMessages(std::wstring_view text, std::size_t from = 0);

}  // namespace bridge
