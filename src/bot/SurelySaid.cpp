/*
 * Lowers the case of the text only, so the sender's name keeps its own spelling for whoever
 * compares it.
 */
#include "bot/SurelySaid.h"

#include "bridge/richtext/TextCase.h"

namespace bot {

std::optional<SurelySaid> WhatTheSenderSurelySaid(const bridge::RoomMessage& message) {
  if (message.kind != bridge::RoomMessageKind::Chat && message.kind != bridge::RoomMessageKind::Whisper)
    return std::nullopt;
  return SurelySaid{message.sender, bridge::ToLowerText(message.Said())};
}

}  // namespace bot
