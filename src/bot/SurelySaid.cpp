#include "bot/SurelySaid.h"

#include "bot/BotTexts.h"
#include "bot/LineParsers.h"
#include "bot/LineText.h"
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
    case Kind::Unclear: {
      if (!message.beginsSurely) return std::nullopt;
      const std::wstring_view first = std::wstring_view(message.text).substr(0, message.text.find_first_of(L"\r\n"));
      // A notice of the client's names nobody, though a nick may begin like one.
      if (TrimLeadingBlanks(first).starts_with(kJoinMark)) return std::nullopt;
      return SenderAndText(first);
    }
    default:
      return std::nullopt;
  }
}

}  // namespace bot
