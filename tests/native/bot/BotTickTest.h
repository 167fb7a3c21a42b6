#pragma once
// A room bot over a recording host, fed one room message at a time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingHost.h"
#include "bot/RoomBot.h"

namespace bot {

class BotTickTest : public testing::Test {
 protected:
  using Calls = std::vector<std::wstring>;
  // The room had its past when it was chosen.
  BotTickTest() {
    for (int i = 0; i < 12; ++i) host.Say(L"user" + std::to_wstring(i) + L": the room before it was chosen");
    bot.ReadRoomFromNow();
  }
  // What the bot asked of its host in ticks ticks after the room showed message (its paragraphs separated by CR).
  Calls Tick(const std::wstring& message, int ticks) {
    host.Say(message);
    return Ticks(ticks);
  }
  // ... in ticks ticks with nothing new in the room, 400 ms apart as the bot's timer makes them.
  Calls Ticks(int ticks) {
    host.calls.clear();
    for (int i = 0; i < ticks; ++i) {
      bot.RoomBotTick();
      host.now += 0.4;
    }
    return host.calls;
  }

  RecordingHost host;
  RoomBot bot{host};
};

}  // namespace bot
