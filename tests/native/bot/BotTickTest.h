#pragma once
// A room bot over a recording host, fed one room line at a time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingHost.h"
#include "bot/RoomBot.h"

namespace bot {

class BotTickTest : public testing::Test {
 protected:
  using Calls = std::vector<std::wstring>;
  // What the bot asked of its host in ticks ticks with line as the room's newest line.
  Calls Tick(const std::wstring& line, int ticks) {
    host.calls.clear();
    host.line = line;
    for (int i = 0; i < ticks; ++i) bot.RoomBotTick();
    return host.calls;
  }

  RecordingHost host;
  RoomBot bot{host};
};

}  // namespace bot
