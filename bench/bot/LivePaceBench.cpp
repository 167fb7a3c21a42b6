// The bot's pace live: the real main window and its timers against the stand-in under Wine. The user types a verse
// request into the client's input box key by key (a key every 120 ms) and presses Enter every 4 s; the client shows
// his line 1 s after his Enter; nobody else writes, or a stranger writes a line every 200 ms; the room's history
// holds 10,000 lines, and 100,000 with nobody else. Printed per scene, over three runs of twelve requests: the
// stranger's lines a second the stand-in took, the requests answered within 1 s of his line and the slowest answer;
// the bot's 400 ms ticks, how late each came after the one before (mean, 99th percentile, worst) and how long the
// slowest ran; the notes of the box, how many a second, and the longest time between two of them beyond the pace the
// bot had asked for. The timers are watched by wrapping their handlers, which run as the program runs them.
// Usage (under Wine, optimised as the release is): scripts/bench bench_live_pace
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "../WineBenchTiming.h"
#include "BotTabRoad.h"
#include "bot/RoomBot.h"

namespace roads {
namespace {

using Clock = BenchClock;

constexpr int kRuns = 3, kRequests = 12, kEveryMs = 4000, kKeyMs = 120, kLineDelayMs = 1000, kChatterMs = 200;
constexpr double kAnsweredWithinMs = 1000;

double MsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, static_cast<std::size_t>(p * static_cast<double>(values.size())))];
}

// What the timers did, as their handlers ran.
struct Watch {
  std::vector<Clock::time_point> ticks;
  std::vector<double> tickMs;
  std::vector<Clock::time_point> notes;
  std::vector<int> paces;  // the interval asked for after each note
};

class LivePaceBench : public BotTabRoad {
 protected:
  // Wraps the bot's two timers' handlers to see when they run.
  void WatchTimers(Watch& watch) {
    auto bot = this->bot();
    auto tick = bot.RoomBotTimer.onTick;
    bot.RoomBotTimer.onTick = [tick, &watch] {
      const auto begin = Clock::now();
      watch.ticks.push_back(begin);
      tick();
      watch.tickMs.push_back(MsBetween(begin, Clock::now()));
    };
    tovimo::ui::Timer& notes = bot.RoomHistoryWatch;
    auto note = notes.onTick;
    notes.onTick = [note, &watch, &notes] {
      watch.notes.push_back(Clock::now());
      note();
      watch.paces.push_back(notes.Interval());
    };
  }

  // Pumps the window's messages until ms after begin.
  static void PumpUntilMs(Clock::time_point begin, double ms) { PumpFor((ms - MsSince(begin)) / 1000); }

  // One run: kRequests requests; returns each one's time from his line to the answer (-1: none within 3 s).
  // chatterLines counts the stranger's lines.
  std::vector<double> Run(bool chatter, int firstVerse, int& chatterLines) {
    std::vector<double> answers;
    const auto begin = Clock::now();
    double nextChatter = kChatterMs;
    // A stranger's line every kChatterMs; a line the stand-in was too busy to take in its turn is skipped, not made
    // up for later.
    auto pumpTo = [&](double ms) {
      while (chatter && nextChatter < ms) {
        PumpUntilMs(begin, nextChatter);
        client.AddLine(room, L"chatter: line " + std::to_wstring(static_cast<int>(nextChatter)));
        ++chatterLines;
        const double now = MsBetween(begin, Clock::now());
        while (nextChatter <= now) nextChatter += kChatterMs;
      }
      PumpUntilMs(begin, ms);
    };
    for (int n = 0; n < kRequests; ++n) {
      const double start = n * kEveryMs;
      const std::wstring request = L"البقرة" + std::to_wstring((firstVerse + n) % 7 + 1);
      for (std::size_t keys = 1; keys <= request.size(); ++keys) {
        pumpTo(start + static_cast<double>(keys - 1) * kKeyMs);
        client.TypeDraft(room, request.substr(0, keys), static_cast<int>(keys), static_cast<int>(keys));
      }
      const double enter = start + static_cast<double>(request.size()) * kKeyMs;
      pumpTo(enter);
      const std::size_t postsBefore = client.Posts().size();
      client.PressEnter(room);
      const double line = MsBetween(begin, Clock::now()) + kLineDelayMs;
      double answered = -1;
      for (double at = line; at < line + 3000 && answered < 0; at += 20) {
        pumpTo(at);
        // His own line is a post record of the stand-in's too; the program's answer comes after it.
        if (client.Posts().size() >= postsBefore + 2) answered = MsBetween(begin, Clock::now()) - line;
      }
      answers.push_back(answered);
      pumpTo(start + kEveryMs);
    }
    return answers;
  }

  void PlayScene(const char* name, bool chatter, int historyLines) {
    StartOnBotTab(L"Live" + std::to_wstring(historyLines) + (chatter ? L"Chatter" : L"Alone"), historyLines);
    ASSERT_FALSE(HasFatalFailure());
    client.SetLineDelay(room, kLineDelayMs);
    Watch watch;
    WatchTimers(watch);
    std::vector<double> answers;
    int chatterLines = 0;
    const auto begin = Clock::now();
    for (int run = 0; run < kRuns; ++run)
      for (double answer : Run(chatter, run * kRequests, chatterLines)) answers.push_back(answer);
    const double seconds = MsBetween(begin, Clock::now()) / 1000;
    client.SetLineDelay(room, 0);

    const auto within = std::count_if(answers.begin(), answers.end(),
                                      [](double ms) { return ms >= 0 && ms <= kAnsweredWithinMs; });
    const double slowest = *std::max_element(answers.begin(), answers.end());
    std::vector<double> late;
    for (std::size_t i = 1; i < watch.ticks.size(); ++i) {
      const double apart = MsBetween(watch.ticks[i - 1], watch.ticks[i]);
      late.push_back(std::max(0.0, apart - bot::RoomBot::kTickMilliseconds));
    }
    double mean = 0;
    for (double ms : late) mean += ms;
    if (!late.empty()) mean /= static_cast<double>(late.size());
    double longestGap = 0;
    for (std::size_t i = 1; i < watch.notes.size(); ++i)
      longestGap = std::max(longestGap, MsBetween(watch.notes[i - 1], watch.notes[i]) - watch.paces[i - 1]);
    std::printf("%-24s %7d %5.1f | %4lld/%zu %7.0f | %6.1f %6.1f %6.1f %7.1f | %6.1f %7.1f\n", name, historyLines,
                chatterLines / seconds, static_cast<long long>(within), answers.size(), slowest, mean,
                Percentile(late, 0.99), late.empty() ? 0.0 : *std::max_element(late.begin(), late.end()),
                watch.tickMs.empty() ? 0.0 : *std::max_element(watch.tickMs.begin(), watch.tickMs.end()),
                static_cast<double>(watch.notes.size()) / seconds, longestGap);
    EXPECT_EQ(within, static_cast<long long>(answers.size())) << name << ", " << historyLines << " lines";
  }

  static void SetUpTestSuite() {
    BotTabRoad::SetUpTestSuite();
    std::printf("%-24s %7s %5s | %9s %7s | %6s %6s %6s %7s | %6s %7s\n", "scene", "lines", "str/s", "in 1 s",
                "slowest", "late", "p99", "worst", "tick ms", "notes", "gap ms");
  }
};

TEST_F(LivePaceBench, NobodyElseTenThousandLines) { PlayScene("nobody else", false, 10000); }
TEST_F(LivePaceBench, AChatterTenThousandLines) { PlayScene("a stranger every 200 ms", true, 10000); }
// A stranger's line into a history of 100,000 lines takes the stand-in a second and more under Wine, and its control
// channel holds the program's thread (this thread) meanwhile: that scene would time the stand-in, not the program.
TEST_F(LivePaceBench, NobodyElseAHundredThousandLines) { PlayScene("nobody else", false, 100000); }

}  // namespace
}  // namespace roads
