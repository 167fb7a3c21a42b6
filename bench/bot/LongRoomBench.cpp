// An evening in a hostile room at the bot's own pace, on the real main window against the stand-in: the seeded
// hostile stream (1,200 messages by default), and every 40th message a stranger's message of 40,000 to 60,000
// characters (one letter repeated, words, or Arabic words among bidi marks) with the user's verse request right
// after it; the history passes a million characters. The window runs as in use: its timers tick, each message is
// appended once the bot has ticked after the one before, the user types his requests into the client's input box
// and sends them, and a request is waited for until its verse is posted.
// Prints the user's requests missed (those soon after a clear, a trim or a flood apart), the answer time of the
// others (ms from the request's append to its post: mean and slowest, those right after a long message apart),
// the bot's ticks with the room log's share of them and the slowest ticks, the longest time one window message
// held the window, and this process's private memory from a quarter of the stream and from the room log's
// filling to the end. TOVIMO_ROOM_LOG=detached leaves the room log out, to
// tell its cost from the reading's; TOVIMO_LONG_ROOM_MESSAGES sets the stream's length. Usage (under Wine, from
// the build tree, like the tests):
// TOVIMO_BINARY_DIR=<build root>/windows bench_long_room
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "../WineBenchTiming.h"
#include "HostileStream.h"
#include "LongMessages.h"
#include "RoomLogWatch.h"
#include "bot/ShownInRoomLog.h"
#include "support/ProcessMemory.h"
#include "support/controls/BotPanelControls.h"

namespace roads {
namespace {

constexpr int kLongEvery = 40;
constexpr double kAnswerWaitMs = 5000;
// A request this many messages after a clear, a trim or a flood may find the reading without its place.
constexpr int kAfterHistoryChange = 10;

int Messages() {
  const wchar_t* argument = _wgetenv(L"TOVIMO_LONG_ROOM_MESSAGES");
  return argument ? _wtoi(argument) : 1200;
}

double Mean(const std::vector<double>& values) {
  return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

double Max(const std::vector<double>& values) { return values.empty() ? 0 : *std::ranges::max_element(values); }

class LongRoomBench : public HostileStreamTest {
 protected:
  // Runs the window's messages until done() or timeout, timing each one.
  template <class Done>
  bool PumpUntil(Done&& done, double timeoutMs) {
    const auto start = BenchClock::now();
    while (!done()) {
      if (MsSince(start) > timeoutMs) return false;
      MSG msg;
      if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        continue;
      }
      const auto begin = BenchClock::now();
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
      const double ms = MsSince(begin);
      if (ms > longestMessageMs) {
        longestMessageMs = ms;
        longestMessage = msg.message;
      }
    }
    return true;
  }

  // Times every bot tick: the wall clock, this process's CPU (the rest is mostly waiting for the stand-in's window
  // thread to answer), the room log's mirror within it, and the kind of event played last.
  void Watch() {
    support::BotPanelControls bot(main().botPanel);
    logWatch_.emplace(bot.RoomLog.hwnd());
    bot.RoomBotTimer.onTick = [this, tick = bot.RoomBotTimer.onTick] {
      RoomLogWatch::TakeMs();
      const double cpu = ProcessCpuSeconds();
      const auto begin = BenchClock::now();
      tick();
      const double wallMs = MsSince(begin), cpuMs = 1000 * (ProcessCpuSeconds() - cpu);
      ticks.push_back({wallMs, cpuMs, RoomLogWatch::TakeMs(), kind});
    };
  }

  // The room log holds its kept length, give or take the line it drops next.
  bool LogFull() {
    return support::BotPanelControls(main().botPanel).RoomLog.Text().size() + 2 * bot::kRoomLogPieceLimit >=
           bot::BotPanel::kRoomLogKeptLength;
  }

  // Waits for the bot's next tick.
  void NextTick() {
    const std::size_t before = ticks.size();
    PumpUntil([&] { return ticks.size() > before; }, kAnswerWaitMs);
  }

  // The verse the request asks for, once posted; the milliseconds it took, or nothing.
  std::optional<double> Answer(const std::wstring& request) {
    const std::wstring verse = request.substr(request.find_first_of(L"0123456789"));
    const std::wstring expected = L"سورة " + cast.requestSura + L":" + verse + L"]";
    const auto start = BenchClock::now();
    auto posted = [&] {
      for (const auto& post : client.Posts())
        if (post.text.find(expected) != std::wstring::npos) return true;
      return false;
    };
    if (!PumpUntil(posted, kAnswerWaitMs)) return std::nullopt;
    return MsSince(start);
  }

  struct TickFigures {
    double wallMs, cpuMs, mirrorMs;
    hostile::Kind kind;
  };
  std::vector<TickFigures> ticks;
  hostile::Kind kind = hostile::Kind::Chat;  // of the event played last
  double longestMessageMs = 0;
  UINT longestMessage = 0;

 private:
  std::optional<RoomLogWatch> logWatch_;
};

TEST_F(LongRoomBench, AnEveningOfLongMessages) {
  PrepareRoom(L"Bench");
  ASSERT_FALSE(HasFatalFailure());
  Watch();
  const int messages = Messages();
  hostile::HostileRoom stream(2025, cast);
  std::vector<double> answers, answersAfterLong;
  int requests = 0, missed = 0, missedAfterChange = 0;
  int sinceHistoryChange = kAfterHistoryChange;
  std::size_t historyChars = 0, longest = 0;
  std::size_t privateAtQuarter = 0, privateAtFullLog = 0;
  int fullLogAt = -1;
  const auto start = BenchClock::now();
  for (int i = 0; i < messages && IsWindow(main().hwnd()); ++i) {
    const bool longOne = i % kLongEvery == kLongEvery - 1;
    hostile::Event event = stream.Next();
    if (longOne) {
      const std::wstring text = LongText(kLongForms[i / kLongEvery % 3], 40000 + 5000 * (i / kLongEvery % 5));
      event = {hostile::Kind::LongLine, L"Visitor", L"Visitor: " + text};
    }
    historyChars += event.line.size() + 1;
    longest = std::max(longest, event.line.size());
    client.ClearRecords();
    kind = event.kind;
    Play(event);
    const bool changed = hostile::ChangesHistory(event.kind) || event.kind == hostile::Kind::Flood;
    sinceHistoryChange = changed ? 0 : sinceHistoryChange + 1;
    auto countMissed = [&] {
      ++missed;
      missedAfterChange += sinceHistoryChange < kAfterHistoryChange;
    };
    if (event.kind == hostile::Kind::UserRequest) {
      ++requests;
      const std::optional<double> ms = Answer(event.line);
      if (ms) answers.push_back(*ms); else countMissed();
    } else {
      NextTick();
    }
    if (longOne) {
      // The user asks right after the long message has been read.
      const std::wstring request = cast.ownNick + L": " + cast.requestSura + std::to_wstring(1 + i / kLongEvery % 5);
      client.ClearRecords();
      kind = hostile::Kind::UserRequest;
      Play({hostile::Kind::UserRequest, cast.ownNick, request});
      historyChars += request.size() + 1;
      ++requests;
      const std::optional<double> ms = Answer(request);
      if (ms) answersAfterLong.push_back(*ms); else countMissed();
    }
    if (i == messages / 4) privateAtQuarter = support::ProcessMemoryBytes();
    if (fullLogAt < 0 && i % 25 == 0 && LogFull()) {
      fullLogAt = i;
      privateAtFullLog = support::ProcessMemoryBytes();
    }
    if (i % 100 == 0) {
      std::printf("  %4d messages, %.0f s: private %.1f MB, room log %zu characters\n", i, MsSince(start) / 1000,
                  support::ProcessMemoryBytes() / 1048576.0, support::BotPanelControls(main().botPanel).RoomLog.Text().size());
      std::fflush(stdout);
    }
  }
  const std::size_t privateAtEnd = support::ProcessMemoryBytes();
  std::vector<double> all = answers;
  all.insert(all.end(), answersAfterLong.begin(), answersAfterLong.end());
  std::printf("long room (room log %s): %d messages in %.1f s, history %zu characters, longest message %zu\n",
              LogDetached() ? "detached" : "attached", messages, MsSince(start) / 1000, historyChars, longest);
  std::printf("requests %d, answered %zu, missed %d (%d of them within %d messages after a clear, a trim or a "
              "flood); answer ms: mean %.0f, slowest %.0f; right after a long message: mean %.0f, slowest %.0f (%zu)\n",
              requests, all.size(), missed, missedAfterChange, kAfterHistoryChange, Mean(all), Max(all),
              Mean(answersAfterLong), Max(answersAfterLong), answersAfterLong.size());
  std::vector<double> tickMs, mirrorMs;
  for (const TickFigures& t : ticks) {
    tickMs.push_back(t.wallMs);
    mirrorMs.push_back(t.mirrorMs);
  }
  std::printf("bot ticks %zu: mean %.1f ms, slowest %.0f ms; room log mirrors: mean %.1f ms, slowest %.0f ms\n",
              ticks.size(), Mean(tickMs), Max(tickMs), Mean(mirrorMs), Max(mirrorMs));
  std::ranges::sort(ticks, [](const TickFigures& a, const TickFigures& b) { return a.wallMs > b.wallMs; });
  std::printf("slowest ticks (ms: wall, this process's cpu, mirror; the event played last):\n");
  for (std::size_t i = 0; i < std::min<std::size_t>(8, ticks.size()); ++i)
    std::printf("  %6.0f %6.0f %5.0f  %s\n", ticks[i].wallMs, ticks[i].cpuMs, ticks[i].mirrorMs,
                hostile::KindName(ticks[i].kind));
  std::printf("longest window message: %.0f ms (message 0x%X)\n", longestMessageMs, longestMessage);
  auto megabytes = [](std::size_t bytes) { return static_cast<double>(bytes) / 1048576.0; };
  std::printf("private memory: %.1f MB at a quarter, %.1f MB at the end (%+.1f MB)", megabytes(privateAtQuarter),
              megabytes(privateAtEnd), megabytes(privateAtEnd) - megabytes(privateAtQuarter));
  if (fullLogAt >= 0)
    std::printf("; %.1f MB once the room log was full, at message %d (%+.1f MB to the end)", megabytes(privateAtFullLog),
                fullLogAt, megabytes(privateAtEnd) - megabytes(privateAtFullLog));
  std::printf("\n");
  UndoLists();
}

}  // namespace
}  // namespace roads
