#pragma once
// What a stretch of the history that the client appended says about its newest message.
//
// The client appends a whole message at once, so the stretch a read finds appended since the read before
// begins and ends at message boundaries. Where one message ends and the next begins inside it is not written
// anywhere: a message may have several paragraphs, and a paragraph of anyone's message may look like the first
// paragraph of another ("me: ..."), like a notice of the client's ("*** ...") or like a whole whisper block.
// So the stretch is read in every way the client's forms allow, and its newest message is known only when
// every reading agrees where that message begins, or when it is a whole whisper block under a header where a
// message surely begins (whatever its paragraphs say, its header's sender said them) and no second block may
// begin inside it. Otherwise it is Unclear, and nobody is taken to have said it.
#include <string>
#include <string_view>
#include <vector>

#include "bridge/roomtext/RoomMessage.h"

namespace bridge {

// The paragraphs of text, each without its paragraph end (CR LF, CR or LF); an end at the very end of the text
// opens no further paragraph.
std::vector<std::wstring_view> SplitParagraphs(std::wstring_view text);

// The newest message of paragraphs, a stretch that holds whole messages only, oldest first; kind None for an
// empty stretch. The serial is left to the caller.
RoomMessage NewestAppendedMessage(const std::vector<std::wstring_view>& paragraphs);

}  // namespace bridge
