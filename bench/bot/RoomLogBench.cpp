// Long messages through the room log, on the real main window against the stand-in. For a stranger's message of
// 5,000, 20,000 and 60,000 characters (one letter repeated, words, Arabic words among bidi marks) it prints the
// bot's tick that reads the message (wall clock and this process's CPU), the program's mirror of the message into
// the room log within that tick, the window's painting after it, the next tick (the message still the newest),
// and the tick and mirror of a short message after it, the long one still in the log. TOVIMO_ROOM_LOG=detached
// leaves the room log out, so that what remains of a tick is the reading's. Usage (under Wine, from the build
// tree, like the tests):
// TOVIMO_BINARY_DIR=<build root>/windows bench_room_log
#include <cstdio>
#include <optional>
#include <string>

#include "../WineBenchTiming.h"
#include "HostileStream.h"
#include "LongMessages.h"
#include "RoomLogWatch.h"
#include "support/controls/BotPanelControls.h"

namespace roads {
namespace {

class RoomLogBench : public HostileStreamTest {
 protected:
  struct TickFigures {
    double wallMs, cpuMs, mirrorMs, paintMs;
  };

  void SetUp() override {
    HostileStreamTest::SetUp();
    PrepareRoom(L"Bench", false);
    logWatch_.emplace(support::BotPanelControls(main().botPanel).RoomLog.hwnd());
  }
  void TearDown() override {
    logWatch_.reset();
    HostileStreamTest::TearDown();
  }

  template <class F>
  static double TimedMs(F&& f) {
    const auto begin = BenchClock::now();
    f();
    return MsSince(begin);
  }

  // The window's messages but the timers': the stream is the bot's clock.
  static double PumpMs() {
    return TimedMs([] {
      MSG msg;
      while (PeekMessageW(&msg, nullptr, 0, WM_TIMER - 1, PM_REMOVE) ||
             PeekMessageW(&msg, nullptr, WM_TIMER + 1, 0xFFFFFFFF, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
      }
    });
  }

  TickFigures Tick() {
    RoomLogWatch::TakeMs();
    const double cpu = ProcessCpuSeconds();
    const double wall = TimedMs([&] { support::BotPanelControls(main().botPanel).RoomBotTimer.Tick(); });
    const double cpuMs = 1000 * (ProcessCpuSeconds() - cpu);
    const double mirrorMs = RoomLogWatch::TakeMs();
    return {wall, cpuMs, mirrorMs, PumpMs()};
  }

  std::wstring Say(const std::wstring& text) { return L"Visitor_" + std::to_wstring(said_++ % 7) + L": " + text; }

 private:
  std::optional<RoomLogWatch> logWatch_;
  int said_ = 0;
};

TEST_F(RoomLogBench, LongMessages) {
  ASSERT_FALSE(HasFatalFailure());
  std::printf("room log %s; ms\n", LogDetached() ? "detached" : "attached");
  std::printf("%-7s %6s | tick: wall, cpu, mirror, paint | next tick: wall, cpu | short message after: tick, mirror\n",
              "form", "chars");
  for (LongForm form : kLongForms) {
    for (std::size_t length : {5000u, 20000u, 60000u}) {
      client.AddLine(room, Say(LongText(form, length)));
      const TickFigures first = Tick();
      const TickFigures again = Tick();
      client.AddLine(room, Say(L"hi"));
      const TickFigures next = Tick();
      std::printf("%-7s %6zu | %6.0f %5.0f %6.0f %5.0f | %6.0f %5.0f | %6.0f %6.0f\n", LongFormName(form), length,
                  first.wallMs, first.cpuMs, first.mirrorMs, first.paintMs, again.wallMs, again.cpuMs, next.wallMs,
                  next.mirrorMs);
      std::fflush(stdout);
    }
  }
}

}  // namespace
}  // namespace roads
