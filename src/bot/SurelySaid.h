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

// A chat message: its sender and everything after his ": ", all its paragraphs (all he surely wrote, where the
// messages after it could not be told apart). A whisper: the header's sender and the message inside the block.
// Nothing for a notice, a message of no known form, or an Unclear stretch, which nobody is taken to have said.
std::optional<SurelySaid> WhatTheSenderSurelySaid(const bridge::RoomMessage& message);

}  // namespace bot
