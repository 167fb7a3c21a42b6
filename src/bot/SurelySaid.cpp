#include "bot/SurelySaid.h"

#include "bot/BotTexts.h"
#include "bot/LineParsers.h"
#include "bridge/richtext/TextCase.h"

namespace bot {

namespace {

using Kind = bridge::RoomMessageKind;

// The sender and what follows his ": " in text, whose first paragraph holds it.
std::optional<SurelySaid> SenderAndText(std::wstring_view text) {
  const auto separator = text.find(kSenderSeparator);
  if (separator == std::wstring_view::npos) return std::nullopt;
  SurelySaid said;
  ParseChatSender(text, said.sender);
  said.text = bridge::ToLowerText(text.substr(separator + std::size(kSenderSeparator) - 1));
  return said;
}

}  // namespace

std::optional<SurelySaid> WhatTheSenderSurelySaid(const bridge::RoomMessage& message) {
  switch (message.kind) {
    case Kind::Chat:
      return SenderAndText(message.text);
    case Kind::Whisper: {
      SurelySaid said;
      ParseChatSender(message.header, said.sender);
      said.text = bridge::ToLowerText(message.whispered);
      return said;
    }
    default:
      return std::nullopt;
  }
}

}  // namespace bot
