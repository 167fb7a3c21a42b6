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

// A chat message: its sender and everything after his ": ", all its paragraphs. A whisper: the header's sender
// and the message inside the block. An Unclear stretch that surely begins with a sender's line: that sender and
// the rest of his line, all he surely wrote. Nothing for a notice, a message of no known form, or an Unclear
// stretch that begins nowhere surely or with no sender's line.
std::optional<SurelySaid> WhatTheSenderSurelySaid(const bridge::RoomMessage& message);

}  // namespace bot
