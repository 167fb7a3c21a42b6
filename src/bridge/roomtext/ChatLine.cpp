/*
 * Splits a paragraph without copying: the sender is a view into it.
 */
#include "bridge/roomtext/ChatLine.h"

#include "bridge/roomtext/ClientLineForms.h"

namespace bridge {

std::optional<ChatLine> ReadChatLine(std::wstring_view paragraph) {
  const auto separator = paragraph.find(kSenderSeparator);
  if (separator == std::wstring_view::npos) return std::nullopt;
  // std::size counts the terminator, hence - 1: "ab: hi" gives words 4.
  return ChatLine{paragraph.substr(0, separator), separator + std::size(kSenderSeparator) - 1};
}

}  // namespace bridge
