#pragma once
// A room played against the bot on a clock of milliseconds, as the bot's timers drive it: the history's length
// noted every 50 ms, a tick every 400 ms (each as late as tickLateMs says, in turn, when the window is busy), and
// each of the program's posts shown by the client echoDelayMs after the client was handed it (the main window
// hands it to the bot at once). Posts handed together come back one after another, a note apart, as each takes
// its own way through the client.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "RecordingHost.h"
#include "bot/RoomBot.h"

namespace bot {

class ClockedRoom {
 public:
  static constexpr int kNoteMs = 50, kTickMs = 400;

  struct Tick {
    int ms;
    std::vector<std::wstring> calls;  // what the bot asked of its host in the tick
  };

  explicit ClockedRoom(int echoDelayMs) : echoDelayMs_(echoDelayMs) {
    host.history.text.reserve(1 << 20);
    for (int i = 0; i < 12; ++i) host.Say(L"user" + std::to_wstring(i) + L": the room before it was chosen");
    host.echo = echoDelayMs == 0;
    host.onPosted = [this](const std::wstring& text, const std::wstring& before,
                           const std::optional<std::wstring>& after) {
      if (echoDelayMs_ > 0) {
        lastEchoMs_ = std::max(now_ + echoDelayMs_, lastEchoMs_ + kNoteMs);
        due_.emplace(lastEchoMs_, host.echoNick + L": " + text);
      }
      bot.RememberPost(text, before, after);
    };
    bot.ReadRoomFromNow();
  }

  // message (paragraphs separated by CR) appended at ms, after what came before at that ms.
  void At(int ms, const std::wstring& message) { due_.emplace(ms, message); }

  // Plays the room up to and including ms.
  void PlayUntil(int ms) {
    for (; now_ <= ms; ++now_) {
      host.now = now_ / 1000.0;
      for (auto due = due_.begin(); due != due_.end() && due->first <= now_; due = due_.erase(due))
        host.Say(due->second);
      if (now_ % kNoteMs == 0) bot.NoteRoomLength();
      if (now_ != NextTickMs()) continue;
      host.calls.clear();
      bot.RoomBotTick();
      ticks.push_back({now_, host.calls});
      ++tickCount_;
    }
  }

  // The ms of the first tick that asked for call, -1 when none did.
  int FirstTickWith(const std::wstring& call) const {
    const auto tick = std::ranges::find_if(ticks, [&](const Tick& t) { return std::ranges::count(t.calls, call) > 0; });
    return tick == ticks.end() ? -1 : tick->ms;
  }

  RecordingHost host;
  RoomBot bot{host};
  std::vector<Tick> ticks;
  // How late the ticks come after their 400 ms, in turn; none: every tick on time.
  std::vector<int> tickLateMs;

 private:
  int NextTickMs() const {
    const int n = tickCount_ + 1;
    return n * kTickMs + (tickLateMs.empty() ? 0 : tickLateMs[tickCount_ % tickLateMs.size()]);
  }

  int echoDelayMs_;
  int now_ = 1;  // the room was chosen at 0
  int lastEchoMs_ = 0;
  int tickCount_ = 0;
  std::multimap<int, std::wstring> due_;  // messages and echoes by the ms they come at
};

}  // namespace bot
