/*
 * Copies a text of up to 500 characters unchanged; a longer one is cut, and the mark is added
 * after the kept part.
 */
#include "bot/ShownInRoomLog.h"

#include "bot/BotTexts.h"
#include "bridge/richtext/MarkSafeCut.h"

namespace bot {

std::wstring ShownInRoomLog(std::wstring_view text) {
  if (text.size() <= kRoomLogPieceLimit) return std::wstring(text);
  return std::wstring(text.substr(0, bridge::MarkSafeCut(text, kRoomLogPieceLimit))) + kRoomLogCutMark;
}

}  // namespace bot
