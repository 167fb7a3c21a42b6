// A flood of clones joining, played against the room bot on the clock its timers keep (the history's length
// noted every 50 ms, a tick every 400 ms), the client showing the program's posts at once, 300 ms or 1.5 s late,
// and the user's verse request in the middle of the flood or right after it. Printed per flood: the automatic
// posts (welcomes), a second from the first to the last and the most in one tick, the welcomes skipped to keep the
// pace, the ticks after the request's own tick in which it was answered (- for never), the messages dropped
// unacted, and the commands the program's own posts ran, read back. Then floods of joins, of lines the bot
// replies to and of links, with the ticks on time or 100-300 ms late and the timed posts beside them
// (AutomaticPostScenes.h): the automatic posts, their rate, the most in a tick and in a second, the least time
// between two, the welcomes and replies skipped, the sanctions and clear texts with the longest wait of a clear text
// in ticks, the announcements and debate times posted. Then what a join costs once many distinct nicks have
// joined.
// Usage: scripts/bench bench_bot_flood (as the release is built), or build/native/bench/bot/bot_flood_bench;
// an argument limits the distinct joiners of the last table (40000 by default).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "AutomaticPostScenes.h"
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

void PrintPaceScenes() {
  using bot::kLateTicks;
  const bot::AutomaticPostScene scenes[] = {
      {.name = "joins", .tickLateMs = {}, .joins = true},
      {.name = "joins, late", .tickLateMs = kLateTicks, .joins = true},
      {.name = "replies, late", .tickLateMs = kLateTicks, .greetings = true},
      {.name = "joins+links", .tickLateMs = {}, .joins = true, .links = true},
      {.name = "joins+links, late", .tickLateMs = kLateTicks, .joins = true, .links = true},
      {.name = "timed+joins+links", .tickLateMs = {}, .joins = true, .links = true, .timed = true},
      {.name = "timed+joins+links, late", .tickLateMs = kLateTicks, .joins = true, .links = true, .timed = true},
  };
  std::printf("\n%-24s | %5s %7s %8s %6s %7s | %7s | %9s %11s %10s | %13s %12s\n", "scene", "posts", "posts/s",
              "max/tick", "max/s", "gap ms", "skipped", "sanctions", "clear texts", "wait ticks", "announcements",
              "debate times");
  for (const bot::AutomaticPostScene& scene : scenes) {
    const bot::AutomaticPostFigures f = bot::PlayAutomaticPostScene(scene);
    std::printf("%-24s | %5zu %7.2f %8d %6d %7d | %7d | %9d %11d %10d | %13d %12d\n", scene.name, f.postMs.size(),
                f.PerSecond(), f.mostInATick, f.MostInASecond(), f.LeastGapMs(), f.skipped, f.sanctions,
                f.clearTexts, f.longestClearTextWait, f.announcements, f.debateTimes);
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
  PrintPaceScenes();
  PrintJoinCost(argc > 1 ? std::atoi(argv[1]) : 40000);
  return 0;
}
