// How much of a room the bot's reading makes out, at realistic arrival rates and in the rooms strangers make
// hostile (ReadingSimulation.h): the program's own reader and the user's sends, on a simulated client history.
// Printed per rate for an ordinary room and a hostile one, in histories that grow, that a client trims once past
// kCapacity characters, or that the user clears now and then (about once a minute); then per scene of what
// strangers do around the user (a script answering each of his lines, floods, blank lines, clears, clients that
// keep a bounded history, strangers copying the room's last lines); then the forgery left open after a clear.
// Any reading of the newest message alone misses every message that another follows before the next read (the
// "newest only" column). Misread counts a message told as somebody's that he did not append so: it must stay 0.
// Usage: room_reading_bench [messages per row]
#include <cstdio>
#include <cstdlib>

#include "ClearForgery.h"
#include "ReadingSimulation.h"

namespace bench {
namespace {

constexpr std::uint64_t kSeed = 41;
constexpr std::size_t kCapacity = 64000;

double Percent(int part, int whole) { return whole ? 100.0 * part / whole : 0; }

void PrintMix(const char* name, const std::vector<MixShare>& mix) {
  std::printf("%s:", name);
  for (const MixShare& share : mix) std::printf(" %d%% %s;", share.percent, share.what);
  std::printf("\n");
}

void PrintHeader(const char* first, const char* second) {
  std::printf("\n%-52s %-7s | %8s %8s | %8s %8s | %11s | %6s %7s %7s\n", first, second, "newest", "messages",
              "requests", "answered", "sanctionable", "places", "history", "misread");
  std::printf("%-52s %-7s | %8s %8s | %8s %8s | %11s | %6s %7s %7s\n", "", "", "only", "unseen", "newest", "twice",
              "unchecked", "lost", "changes", "");
  std::printf("%-52s %-7s | %8s %8s | %8s %8s | %11s | %6s %7s %7s\n", "", "", "missed %", "%", "only %", "",
              "%", "", "", "");
  std::printf("%-52s %-7s | %8s %8s | %8s %8s | %11s | %6s %7s %7s\n", "", "", "", "", "unanswered %", "", "", "",
              "", "");
}

void PrintRow(const char* name, const char* rate, const Tally& t) {
  std::printf("%-52s %-7s | %8.2f %8.2f | %4.1f/%-5.2f %6d | %11.2f | %6d %7d %7d\n", name, rate,
              Percent(t.followed, t.messages), Percent(t.messages - t.seen, t.messages),
              Percent(t.requestsFollowed, t.requests), Percent(t.requests - t.answered, t.requests), t.answeredTwice,
              Percent(t.sanctionable - t.checked, t.sanctionable), t.placesLost, t.historyChanges, t.misread);
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  using namespace bench;
  const int messages = argc > 1 ? std::atoi(argv[1]) : 20000;
  std::printf("Room reading every 400 ms, the input box and the room noted at the bot's pace; %d messages per row (seed "
              "%llu); a trimming client keeps %zu characters\n",
              messages, static_cast<unsigned long long>(kSeed), kCapacity);
  PrintMix("ordinary room", RoomArrivals::Mix());
  PrintMix("hostile room", RoomArrivals::HostileMix());
  const struct {
    const char* name;
    double perSecond;
  } rates[] = {{"1/10 s", 0.1}, {"1/3 s", 1.0 / 3}, {"1/s", 1}, {"3/s", 3}};
  const Scene rows[] = {
      {.name = "ordinary, grows", .watch = false},
      {.name = "ordinary, grows, watch"},
      {.name = "ordinary, trims lines, watch", .trim = TrimPolicy::OldestLines},
      {.name = "ordinary, trims half, watch", .trim = TrimPolicy::OldestHalf},
      {.name = "ordinary, cleared, watch", .clearEvery = 60},
      {.name = "hostile, grows, watch", .hostile = true},
      {.name = "hostile, trims lines, watch", .hostile = true, .trim = TrimPolicy::OldestLines},
      {.name = "hostile, cleared, watch", .hostile = true, .clearEvery = 60},
  };
  PrintHeader("room, history", "rate");
  for (const Scene& row : rows)
    for (const auto& rate : rates) PrintRow(row.name, rate.name, ReadingSimulation(row, rate.perSecond, kSeed).Run(messages));

  const Scene scenes[] = {
      {.name = "a script answering each user line at once", .scriptDelay = 0},
      {.name = "... 10 ms later", .scriptDelay = 0.01},
      {.name = "... 30 ms later", .scriptDelay = 0.03},
      {.name = "... 60 ms later", .scriptDelay = 0.06},
      {.name = "a flood of one line every 1 s", .floodEvery = 1},
      {.name = "... every 400 ms", .floodEvery = 0.4},
      {.name = "... every 300 ms", .floodEvery = 0.3},
      {.name = "varied lines every 100 ms", .chatterEvery = 0.1},
      {.name = "... every 50 ms", .chatterEvery = 0.05},
      {.name = "8,200 blank paragraphs every 20 s", .blankEvery = 20},
      {.name = "... every 5 s", .blankEvery = 5},
      {.name = "the user's clear every 20 s, a stranger first", .clearEvery = 20},
      {.name = "... every 5 s", .clearEvery = 5},
      {.name = "... every 1 s", .clearEvery = 1},
      {.name = "keeps 500 paragraphs, copies of the last lines", .trim = TrimPolicy::OldestParagraphs,
       .capacity = 500, .copiesTail = true},
      {.name = "keeps 30,000 characters, copies of the last lines", .trim = TrimPolicy::OldestLines,
       .capacity = 30000, .copiesTail = true},
      {.name = "halves past 30,000 characters, copies", .trim = TrimPolicy::OldestHalf, .capacity = 30000,
       .copiesTail = true},
      {.name = "hostile, keeps 500 paragraphs", .hostile = true, .trim = TrimPolicy::OldestParagraphs,
       .capacity = 500},
  };
  std::printf("\nScenes: an ordinary room at one message every 3 s, and what strangers do besides");
  PrintHeader("scene", "");
  for (const Scene& scene : scenes) PrintRow(scene.name, "", ReadingSimulation(scene, 1.0 / 3, kSeed).Run(messages));

  PrintClearForgery();
  return 0;
}
