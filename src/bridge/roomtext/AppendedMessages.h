#pragma once
// What a stretch of the history that the client appended says about the messages in it.
//
// The client appends a whole message at once, so a stretch read between two places where the text ended begins
// and ends at message boundaries. Where one message ends and the next begins inside it is not written anywhere:
// a message may have several paragraphs, and a paragraph of anyone's message may look like the first paragraph
// of another ("me: ..."), like a notice of the client's ("*** ...") or like a whole whisper block. So the
// stretch is read in every way the client's forms allow, and a message is told only where every reading agrees
// where it begins and where it ends.
//
// Where they do not, the first message of such a part is still its sender's, as far as he surely wrote it: up to
// the first paragraph that could begin somebody else's message (a line naming another sender, a notice, a whisper
// block's header), or, under a whisper block's header, the block to its first closing line when its first
// paragraph heads no block of its own and no later one could begin a message. The rest of that part is Unclear:
// nobody is taken to have said it. A message of the user's whose whole text the program knows (a line it saw him
// send, a post of its own) shows where it ends, wherever it stands where a message surely begins. Of the user's own
// lines that come as one message of his, each line is a message of its own.
//
// The forms: a chat message is a line that holds ": " (its sender before it, ChatLine.h) and any paragraphs after
// it; a notice of the client's is one paragraph that starts with "***"; a whisper block is a header, the opening
// line, the message and a closing line (a whisper's message may itself hold a closing line). A stretch's first
// paragraph begins a message whatever its form.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/roomtext/KnownOwnTexts.h"
#include "bridge/roomtext/RoomMessage.h"

namespace bridge {

// The paragraphs of text, each without its paragraph end (CR LF, CR or LF); an end at the very end of the text
// opens no further paragraph.
std::vector<std::wstring_view> SplitParagraphs(std::wstring_view text);
// The first count paragraphs of text, with the end of the last of them; all of it when it has fewer.
std::wstring_view FirstParagraphs(std::wstring_view text, std::size_t count);

// text with each paragraph end as CR LF, and none at its end.
std::wstring JoinedParagraphs(std::wstring_view text);
// Paragraphs joined by CR LF.
std::wstring JoinedParagraphs(std::span<const std::wstring_view> paragraphs);

// Whether a known message of the user's that begins in before (text that ends a paragraph) goes on into after:
// the place between them is then no message's start, whatever the box's length said (the history was cleared
// and that message written again before the length was noted).
bool KnownMessageCrosses(std::wstring_view before, std::wstring_view after, const KnownOwnTexts& known);

// Paragraphs [first, end) of a stretch: one message of kind, or, Unclear, paragraphs whose messages cannot be
// told apart.
struct MessageSpan {
  std::size_t first = 0, end = 0;
  RoomMessageKind kind = RoomMessageKind::Unclear;
};

// The messages of paragraphs, a stretch that begins where a message begins and ends where one ends: spans that
// cover every paragraph, oldest first, split only where every reading agrees. In time linear in the paragraphs.
std::vector<MessageSpan> TellMessagesApart(std::span<const std::wstring_view> paragraphs);

// The messages of text, a stretch that begins where a message begins and ends where one ends, oldest first; the
// serials are left to the caller. The user's lines are those of known's own nick.
std::vector<RoomMessage> AppendedMessages(std::wstring_view text, const KnownOwnTexts& known = {});
// text as one Unclear message: nobody is taken to have said any of it.
RoomMessage UnclearMessage(std::wstring_view text, const KnownOwnTexts& known = {});
// Paragraphs [first, end) of a message, told as the chat message of the user's whose line paragraph first is: a
// send of his that shows there where nobody could be told to have written the message.
RoomMessage UsersLineIn(const RoomMessage& message, std::size_t first, std::size_t end);

}  // namespace bridge
