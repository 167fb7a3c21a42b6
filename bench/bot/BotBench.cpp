// The room bot against the stand-in with a 10,000-line history: the cost of one tick of the 400 ms loop,
// and the time from a request line appearing in the room to the verse post arriving, as a ratio to the poll
// period. Usage: bench_bot [database]; the database defaults to BUILD_ROOT/fixture/Tovimo.dll found from
// TOVIMO_BINARY_DIR (scripts/make-database --fixture makes it). The database is copied first: the bench
// changes nothing in it.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bot/BotPanel.h"
#include "channel/FakeClientProcess.h"
#include "quran/QuranPanel.h"
#include "quran/QuranQueries.h"
#include "shell/connect/FeatureConnections.h"
#include "support/FeatureWindow.h"
#include "support/FixtureDatabase.h"
#include "support/controls/BotPanelControls.h"
#include "support/controls/QuranPanelControls.h"
#include "ui/MessageLoop.h"
#include "../WineBenchRoom.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kHistoryLines = 10000;
constexpr int kTicks = 200;
constexpr int kRequests = 50;
constexpr double kPollSeconds = 0.4;
constexpr double kGiveUpSeconds = 5;
// How often the bench looks for the answer: fine beside the poll period, coarse beside one round trip.
constexpr double kLookSeconds = 0.01;
const wchar_t* const kRequestLines[] = {L"Deputy: الفاتحة1", L"Deputy: الفاتحة2"};

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

std::filesystem::path FixtureDatabase(int argc, wchar_t** argv) {
  if (argc > 1) return argv[1];
  return support::FixtureDatabasePath();
}

// Keeps window events (the bot's timer among them) running for a while.
void PumpFor(double seconds) {
  const auto start = Clock::now();
  while (Since(start) < seconds) {
    tovimo::ui::PumpPendingMessages();
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 2, QS_ALLINPUT);
  }
}

// The main window's parts the Qur'an panel and the bot are connected with, as the main window connects them.
struct BotHost {
  BotHost(fakeclient::FakeClientProcess& standIn, const std::filesystem::path& database)
      : client(standIn), window(fields, database) {}

  fakeclient::FakeClientProcess& client;
  shell::MainWindowFields fields;
  bridge::RoomState& state = fields.room;
  support::FeatureWindow window;
  std::unique_ptr<quran::QuranPanel> quran;
  bot::BotPanel bot;

  bool Open(const std::wstring& title) {
    state.RoomTitle = title;
    state.RoomAttached = true;
    state.OwnNick = L"Me";
    if (!window.Create({0, 0, 1000, 700}, false)) return false;
    // The page index ResetPagingCursors opens at start-up.
    if (!window.database.quran.pages.Open(quran::PageIndexQuery(), &window.database.connection(),
                                          db::CursorType::Static, db::LockType::Pessimistic))
      return false;
    quran = std::make_unique<quran::QuranPanel>(shell::QuranContextOf(window.parts));
    window.parts.features.quran = quran.get();
    if (!quran->Create(window.main.hwnd(), RECT{0, 0, 980, 660})) return false;
    support::QuranPanelControls(*quran).TafsirChooser.SetSelectedIndex(1);
    quran->FillSuraAndBibleLists();
    if (!bot.Create(window.main.hwnd(), {0, 0, 980, 660})) return false;
    bot.Connect(shell::BotContextOf(window.parts));
    window.parts.features.bot = &bot;
    bot.StopRoomBot();  // ticks are driven by hand until the reaction run
    state.RoomAttached = true;
    bot.ReloadBotLists();
    support::BotPanelControls(bot).DelegateNick.SetText(L"Deputy");
    return true;
  }
};

// Seconds per tick, measured over kTicks ticks; newLines adds a stranger's line before each (not timed).
double TickSeconds(BotHost& host, const std::wstring& title, bool newLines) {
  double total = 0;
  for (int i = 0; i < kTicks; ++i) {
    if (newLines) host.client.AddLine(title, L"Stranger: salam " + std::to_wstring(i));
    const auto start = Clock::now();
    host.bot.RoomBotTick();
    total += Since(start);
  }
  return total / kTicks;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const std::filesystem::path fixture = FixtureDatabase(argc, argv);
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("tovimo-bench-bot-" + std::to_string(GetCurrentProcessId()));
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const std::filesystem::path database = folder / "Tovimo.dll";
  if (!std::filesystem::copy_file(fixture, database, std::filesystem::copy_options::overwrite_existing, error)) {
    std::fprintf(stderr, "no database at %ls: run scripts/make-database --fixture\n", fixture.c_str());
    return 1;
  }

  fakeclient::FakeClientProcess client;
  const std::wstring title = OpenBenchRoom(client);
  if (title.empty()) return 1;
  client.SetNicks(title, {L"Me", L"@Deputy", L"Stranger"});
  client.FillHistory(title, kHistoryLines);

  int rc = 0;
  {
    BotHost host(client, database);
    if (!host.Open(title)) {
      std::fprintf(stderr, "the panels did not open on %ls\n", database.c_str());
      rc = 1;
    } else {
      host.bot.RoomBotTick();  // the history's newest line becomes the handled one
      const double idleTick = TickSeconds(host, title, false);
      const double lineTick = TickSeconds(host, title, true);
      std::printf("RoomBotTick, %d-line history, no new line: %.2f ms, %.2f%% of the 400 ms period\n", kHistoryLines,
                  idleTick * 1e3, 100 * idleTick / kPollSeconds);
      std::printf("RoomBotTick, %d-line history, a stranger's new line: %.2f ms, %.2f%% of the 400 ms period\n",
                  kHistoryLines, lineTick * 1e3, 100 * lineTick / kPollSeconds);

      // The loop on its own timer: each request is added at a different moment of the period.
      host.bot.FollowRoomAttached();
      PumpFor(kPollSeconds);
      double total = 0, slowest = 0;
      int answered = 0;
      for (int i = 0; i < kRequests; ++i) {
        PumpFor(kPollSeconds * i / kRequests);
        // Only this request's answer is in the record, so each look at it stays small.
        client.ClearRecords();
        client.AddLine(title, kRequestLines[i % 2]);
        const auto start = Clock::now();
        while (client.Posts().empty() && Since(start) < kGiveUpSeconds) PumpFor(kLookSeconds);
        const double reaction = Since(start);
        if (reaction >= kGiveUpSeconds) continue;
        ++answered;
        total += reaction;
        slowest = std::max(slowest, reaction);
        PumpFor(kPollSeconds);  // the bot's own post is seen and passed over
      }
      host.bot.StopRoomBot();
      // A run that lost requests measured nothing: it gives no figure.
      if (answered < kRequests) {
        std::fprintf(stderr, "FAILED: %d of %d requests went unanswered within %.0f s%s; no reaction figure\n",
                     kRequests - answered, kRequests, kGiveUpSeconds,
                     IsWindow(client.mainWindow()) ? "" : " (the stand-in had ended)");
        rc = 1;
      } else {
        const double mean = total / answered;
        std::printf("request line to verse post, %d of %d answered: mean %.0f ms (%.2f poll periods), slowest %.0f ms "
                    "(%.2f poll periods)\n",
                    answered, kRequests, mean * 1e3, mean / kPollSeconds, slowest * 1e3, slowest / kPollSeconds);
      }
    }
  }
  std::filesystem::remove_all(folder, error);
  return rc;
}
