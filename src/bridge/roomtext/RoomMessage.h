#pragma once
// One message of a room as the client appended it to the history: all its paragraphs, whoever wrote them.
#include <cstdint>
#include <string>

namespace bridge {

enum class RoomMessageKind {
  Chat,     // "<sender>: <message>", with any further paragraphs of the same message
  Notice,   // a line of the client's own ("*** ..."), such as a join notice
  Whisper,  // a whisper block
  Other,    // a message of no known form
  Unclear,  // something came, but where its messages begin cannot be told: nobody is taken to have said it
};

struct RoomMessage {
  // Each message read gets the next number, so two messages of the same text are two. 0: none.
  std::uint64_t serial = 0;
  RoomMessageKind kind = RoomMessageKind::Unclear;
  // The message's paragraphs as the box holds them, joined by CR LF. Unclear: the stretch that could not be told
  // apart, when it was read.
  std::wstring text;
  // Whisper: the block's header, the paragraph that names the sender, and the message inside the block.
  std::wstring header, whispered;
  // The message's sender may have written more after it: it is all that surely is his of a stretch whose later
  // messages could not be told apart (the Unclear message after it).
  bool mayGoOn = false;
};

}  // namespace bridge
