#pragma once
// What a message surely says of its sender, for the sanctions: who wrote it, and all the text he surely wrote.
#include <optional>
#include <string>

#include "bridge/roomtext/RoomMessage.h"

namespace bot {

struct SurelySaid {
  std::wstring sender;  // empty: a whisper under a header that names nobody
  std::wstring text;    // in lower case, as the bot reads every message
};

// A chat message or a whisper: its sender and what he wrote (RoomMessage::Said), all its paragraphs (all he surely
// wrote, where the messages after it could not be told apart), never a nick: his own at the head of a later line
// of his is none of his words. Nothing for a notice, a message of no known form, or an Unclear stretch, which
// nobody is taken to have said.
std::optional<SurelySaid> WhatTheSenderSurelySaid(const bridge::RoomMessage& message);

}  // namespace bot
