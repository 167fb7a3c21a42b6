/*
 * Cuts a message's parts out of its text by the offsets its paragraphs hold. All but Said return
 * views into text, so they last only while it stands unchanged.
 */
#include "bridge/roomtext/RoomMessage.h"

namespace bridge {

std::wstring_view RoomMessage::Paragraph(std::size_t i) const {
  return std::wstring_view(text).substr(paragraphs[i].from, paragraphs[i].size);
}

// With words 0, no chat line, this is the whole paragraph.
std::wstring_view RoomMessage::Words(std::size_t i) const { return Paragraph(i).substr(paragraphs[i].words); }

std::wstring_view RoomMessage::BodyParagraph(std::size_t i) const {
  return i == bodyFirst && kind == RoomMessageKind::Chat ? Words(i) : Paragraph(i);
}

std::wstring_view RoomMessage::Body() const {
  if (bodyFirst >= bodyEnd) return {};
  // The distance into text gives the body's start, past the sender's name in a chat message.
  const std::size_t from = static_cast<std::size_t>(BodyParagraph(bodyFirst).data() - text.data());
  const RoomParagraph& last = paragraphs[bodyEnd - 1];
  return std::wstring_view(text).substr(from, last.from + last.size - from);
}

std::wstring RoomMessage::Said() const {
  std::wstring said;
  for (std::size_t i = bodyFirst; i < bodyEnd; ++i) {
    if (i > bodyFirst) said += L"\r\n";
    // A later line naming somebody else keeps its nick; only the sender's own lines lose theirs.
    said += i > bodyFirst && paragraphs[i].bySender ? Words(i) : BodyParagraph(i);
  }
  return said;
}

std::wstring_view RoomMessage::AfterSender() const {
  if (paragraphs.empty()) return text;
  return std::wstring_view(text).substr(paragraphs[0].from + paragraphs[0].words);
}

}  // namespace bridge
