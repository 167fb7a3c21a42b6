#pragma once
// One message of a room as the client appended it to the history: all its paragraphs, whoever wrote them.
#include <cstdint>
#include <string>

namespace bridge {

enum class RoomMessageKind {
  None,     // nothing has come since the reading began
  Chat,     // "<sender>: <message>", with any further paragraphs of the same message
  Notice,   // a line of the client's own ("*** ..."), such as a join notice
  Whisper,  // a whisper block
  Other,    // a message of no known form
  Unclear,  // something came, but where its newest message begins cannot be told
};

struct RoomMessage {
  // Each message read gets the next number, so a message stays itself however often it is read again, and
  // two messages of the same text are two. 0: none yet.
  std::uint64_t serial = 0;
  RoomMessageKind kind = RoomMessageKind::None;
  // Chat, Notice, Other: the whole message, paragraphs joined by CR LF. Whisper: the message inside the block.
  std::wstring text;
  // Whisper: the block's header, the paragraph that names the sender.
  std::wstring header;
};

}  // namespace bridge
