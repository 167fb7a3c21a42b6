#pragma once
// One message as the room bot's steps act on it: the message as the reading told it, and what the steps ask of it,
// read once as the bot takes it up: whether it says something (a chat message or a whisper), the body they match,
// whether the delegate sent it. RoomBot::ActOn builds one for each message and hands it to each
// step; nothing of it outlives the message.
#include <string>

#include "bridge/roomtext/RoomMessage.h"

namespace bot {

struct ActedMessage {
  const bridge::RoomMessage& message;
  // A chat message or a whisper: its sender says something the steps read. Any other message only joins or is
  // passed over.
  bool says = false;
  // What the steps match: the body, without its leading blanks, in lower case; empty unless it says something.
  std::wstring body;
  // Its sender is the delegate (the user's own is the reading's: message.byUser).
  bool byDelegate = false;
  // A step acted on it: the steps after act on it no more.
  bool handled = false;

  // The user's or the delegate's: it may command the bot.
  bool ByCommander() const { return says && (message.byUser || byDelegate); }
};

}  // namespace bot
