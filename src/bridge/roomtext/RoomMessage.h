#pragma once
// One message of a room as the client appended it to the history, read once: its kind, the sender it names, what
// he says (its body) and its paragraphs, each chat line among them with its sender's words. Whatever acts on a
// message reads it from here and never reads its text again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bridge {

enum class RoomMessageKind {
  Chat,     // "<sender>: <message>", with any further paragraphs of the same message
  Notice,   // a line of the client's own ("*** ..."), such as a join notice
  Whisper,  // a whisper block
  Other,    // a message of no known form
  Unclear,  // something came, but where its messages begin cannot be told: nobody is taken to have said it
};

// One paragraph of a message: where it stands in the message's text, and, when it is a chat line (ChatLine.h),
// where its sender's words begin and whose line it is. Small: a message may hold many thousand paragraphs.
struct RoomParagraph {
  std::uint32_t from = 0, size = 0;  // in RoomMessage::text
  std::uint32_t words = 0;           // a chat line: where its sender's words begin; 0: no chat line
  bool bySender = false;           // a chat line naming the message's own sender
  bool byUser = false;             // a chat line naming the user
};

struct RoomMessage {
  // Each message read gets the next number, so two messages of the same text are two. 0: none.
  std::uint64_t serial = 0;
  RoomMessageKind kind = RoomMessageKind::Unclear;
  // The message's paragraphs as the box holds them, joined by CR LF, and each of them. Unclear: the stretch that
  // could not be told apart, when it was read.
  std::wstring text;
  std::vector<RoomParagraph> paragraphs;
  // Chat: the sender its first paragraph names; Whisper: the one its header names. As the line shows him, without
  // the blanks around, and as nicks are compared (NickKey.h). Empty: the message names nobody.
  std::wstring sender, senderKey;
  // The sender is the user himself: the own nick the reading was given.
  bool byUser = false;
  // A join notice: the nick that joined (JoinNotice.h); empty for any other message.
  std::wstring joinedNick;
  // The paragraphs of the body, what the sender says, [bodyFirst, bodyEnd): all of a chat message's, the first from
  // its sender's words; a whisper's message inside the block; all of any other kind's.
  std::size_t bodyFirst = 0, bodyEnd = 0;
  // The message's sender may have written more after it: it is all that surely is his of a stretch whose later
  // messages could not be told apart (the Unclear message after it).
  bool mayGoOn = false;

  std::wstring_view Paragraph(std::size_t i) const;
  // Paragraph i from its sender's words when it is a chat line, otherwise whole.
  std::wstring_view Words(std::size_t i) const;
  // Paragraph i of the message as its body holds it (i in [bodyFirst, bodyEnd)).
  std::wstring_view BodyParagraph(std::size_t i) const;
  // The body as the box holds it, its paragraphs joined by CR LF.
  std::wstring_view Body() const;
  // What the sender wrote: the body, each later chat line of his from its words. His nick at the head of a later
  // line of his is no word of his.
  std::wstring Said() const;
  // All that follows the sender's ": " on the first paragraph, to the end (the whole text when the first paragraph
  // is no chat line): how the room shows a text the user or the program handed the client.
  std::wstring_view AfterSender() const;
};

}  // namespace bridge
