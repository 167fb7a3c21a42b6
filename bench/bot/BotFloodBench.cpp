// A flood of clones joining, played against the room bot on the clock its timers keep (the history's length
// noted every 50 ms, a tick every 400 ms), the client showing the program's posts at once, 300 ms or 1.5 s late,
// and the user's verse request in the middle of the flood or right after it. Printed per flood: the automatic
// posts (welcomes), a second from the first to the last and the most in one tick, the welcomes skipped to keep the
// pace, the ticks after the request's own tick in which it was answered (- for never), the messages dropped
// unacted, and the commands the program's own posts ran, read back. Then what a join costs once many distinct
// nicks have joined.
// Usage: scripts/bench bench_bot_flood (as the release is built), or build/native/bench/bot/bot_flood_bench;
// an argument limits the distinct joiners of the last table (40000 by default).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ClockedRoom.h"
#include "CloneFlood.h"

namespace {

using bot::ClockedRoom;

void PrintFloods() {
  std::printf("%-7s %4s %7s %6s %-7s | %6s %8s %8s %8s | %15s | %7s | %s\n", "welcome", "gap", "clones", "echo",
              "request", "posts", "posts/s", "max/tick", "skipped", "answered, ticks", "dropped", "run from echoes");
  for (bool welcome : {true, false}) {
    for (int gapMs : {2, 10}) {
      for (int clones : {100, 300, 1000}) {
        for (int echoMs : {0, 300, 1500}) {
          for (bot::RequestMoment moment : {bot::RequestMoment::Middle, bot::RequestMoment::After}) {
            const bot::FloodFigures f = bot::PlayCloneFlood({clones, gapMs, echoMs, welcome, moment});
            const std::string answered = f.answerTicks < 0 ? "-" : std::to_string(f.answerTicks);
            std::printf("%-7s %4d %7d %6d %-7s | %6d %8.2f %8d %8d | %15s | %7d | %d\n", welcome ? "on" : "off",
                        gapMs, clones, echoMs, moment == bot::RequestMoment::Middle ? "middle" : "after",
                        f.automaticPosts, f.automaticPostsPerSecond, f.mostAutomaticPostsInATick, f.skipped,
                        answered.c_str(), f.dropped, f.runFromEchoes);
          }
        }
      }
    }
  }
}

// The mean time of a tick of 16 joins of new nicks once joiners distinct nicks have joined.
void PrintJoinCost(int joiners) {
  std::printf("\n%10s | %16s\n", "joined", "ms per join");
  bot::RecordingHost host;
  bot::RoomBot bot(host);
  bot.ReadRoomFromNow();
  using Clock = std::chrono::steady_clock;
  constexpr int kPerTick = 16, kTimedTicks = 20;
  int joined = 0;
  for (int target : {1000, 10000, 40000}) {
    if (target > joiners) break;
    auto tick = [&] {
      for (int i = 0; i < kPerTick; ++i) host.Say(L"*** clone_" + std::to_wstring(joined++) + L" has joined the room");
      bot.RoomBotTick();
    };
    while (joined < target) tick();
    const auto start = Clock::now();
    for (int t = 0; t < kTimedTicks; ++t) tick();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::printf("%10d | %16.4f\n", target, ms / (kTimedTicks * kPerTick));
  }
}

}  // namespace

int main(int argc, char** argv) {
  PrintFloods();
  PrintJoinCost(argc > 1 ? std::atoi(argv[1]) : 40000);
  return 0;
}
