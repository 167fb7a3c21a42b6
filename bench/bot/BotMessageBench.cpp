// What one long message costs the room bot natively: the tick that reads it and acts on it (the reading, the
// line state, one sanction check against 50 forbidden words, the room commands' tests, the replies), and the
// ticks after it, with nothing new, which must cost nothing of the message. Printed per length, for one letter
// repeated, for words and for Arabic words with bidi marks, with the forbidden words matched anywhere and as whole
// words; the time per character shows whether the cost is linear in the message.
// Usage: scripts/bench bench_bot_message (as the release is built), or build/native/bench/bot/bot_message_bench.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "RecordingHost.h"
#include "bot/RoomBot.h"

namespace {

constexpr int kAfterTicks = 20;

struct Figures {
  double tickMs, afterTickMs;
};

std::wstring Text(const char* kind, std::size_t length) {
  const std::wstring piece = std::string(kind) == "letter" ? L"a" : std::string(kind) == "words" ? L"spam word " : L"\u202Bكلمة\u202C ";
  std::wstring text;
  while (text.size() < length) text += piece;
  text.resize(length);
  return text;
}

Figures Measure(const std::wstring& message, bool partial) {
  bot::RecordingHost host;
  for (int i = 0; i < 20; ++i) host.Say(L"user" + std::to_wstring(i) + L": the room before");
  host.switches.ForbiddenWordSanction = true;
  host.switches.ForbiddenPartialMatch = partial;
  host.switches.LinkSanctionEnabled = true;
  host.switches.OthersAutoReplyEnabled = true;
  host.othersPairs = {{L"salam", L"hello"}, {L"and you", L"hi"}};
  for (int i = 0; i < 50; ++i) host.lists.ForbiddenWords.push_back(L"aaab" + std::to_wstring(i));
  bot::RoomBot bot(host);
  bot.ReadRoomFromNow();
  host.Say(L"Stranger: " + message);
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  bot.RoomBotTick();
  const auto read = Clock::now();
  for (int i = 0; i < kAfterTicks; ++i) bot.RoomBotTick();
  const auto after = Clock::now();
  return {std::chrono::duration<double, std::milli>(read - start).count(),
          std::chrono::duration<double, std::milli>(after - read).count() / kAfterTicks};
}

}  // namespace

int main() {
  std::printf("%-8s %-8s %8s | %10s %12s | %12s\n", "message", "matching", "chars", "tick ms", "ns per char",
              "next tick ms");
  for (const char* kind : {"letter", "words", "arabic"}) {
    for (bool partial : {true, false}) {
      for (std::size_t length : {5000u, 20000u, 60000u, 240000u}) {
        const Figures f = Measure(Text(kind, length), partial);
        std::printf("%-8s %-8s %8zu | %10.2f %12.1f | %12.4f\n", kind, partial ? "anywhere" : "words", length,
                    f.tickMs, 1e6 * f.tickMs / static_cast<double>(length), f.afterTickMs);
      }
    }
  }
  return 0;
}
