// The room's commands answered by the real main window on the bench database, against the stand-in: for each
// command the time from its line in the room to the first post of the answer, in bot periods (400 ms), and the
// longest time the window's message loop stood still meanwhile (another thread sends it a message every 10 ms).
// Prints a table; a command left unanswered within 10 s fails the run.
// Argument: [Tovimo.dll]; by default BUILD_ROOT/bench/Tovimo.dll (scripts/make-database --bench). The main window
// opens the database where it lies.
#include <windows.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "channel/FakeClientProcess.h"
#include "hadith/HadithTexts.h"
#include "media/StandInMediaPlayer.h"
#include "media/web/FakeWebView.h"
#include "shell/MainWindow.h"
#include "shell/settings/MemorySettingsStore.h"
#include "../WineBenchDatabase.h"
#include "../WineBenchTiming.h"
#include "../WineBenchRoom.h"

namespace {

constexpr double kPeriodMs = 400;
constexpr double kGiveUpSeconds = 10;
constexpr double kSettleSeconds = 1.5;

struct Command {
  const wchar_t* line;       // what the delegate writes after "Deputy: "
  const wchar_t* hadithMode;  // the hadith search mode chosen first; null to keep it
  const char* what;
};

const Command kCommands[] = {
    {L"الفاتحة1", nullptr, "verse (sura and number)"},
    {L"jn 3 16", nullptr, "reference"},
    {L"+", nullptr, "+ (next Bible verse)"},
    {L"&الله", nullptr, "& frequent word"},
    {L"&ا", nullptr, "& one letter"},
    {L"#%", hadith::kGradedBooksTitle, "#% (graded)"},
    {L"#الله", hadith::kGradedBooksTitle, "# frequent word (graded)"},
    {L"#%", hadith::kNineBooksMode, "#% (nine books)"},
    {L"#الله", hadith::kNineBooksMode, "# frequent word (nine books)"},
    {L"%", nullptr, "% empty word"},
    {L"%lo", nullptr, "% short word"},
};

std::unique_ptr<shell::Form1> Start(shell::MemorySettingsStore& store, const std::wstring& folder) {
  return shell::BuildMainWindow({.store = store,
                                 .programFolder = folder,
                                 .recitationPlayer = std::make_unique<media::StandInMediaPlayer>(),
                                 .preloadPlayer = std::make_unique<media::StandInMediaPlayer>(),
                                 .trayNotify = [](DWORD, NOTIFYICONDATAW*) { return TRUE; },
                                 .endsProgram = false,
                                 .adhanPlayer = std::make_unique<media::StandInMediaPlayer>(),
                                 .mediaPlayer = std::make_unique<media::StandInMediaPlayer>(),
                                 .tvWindowPlayer = std::make_unique<media::StandInMediaPlayer>(),
                                 .webViews = [](HWND parent, const tovimo::ui::Rect& bounds) {
                                   return std::make_unique<media::FakeWebView>(parent, bounds);
                                 }});
}

// Writes a list's or a chooser's entry from code, which runs its handler as the user's choice does.
template <class List>
bool ChooseEntry(List& list, const std::wstring& entry) {
  for (int row = 0; row < list.Count(); ++row) {
    if (list.Item(row) != entry) continue;
    list.SetSelectedIndex(row);
    return true;
  }
  return false;
}

// Seconds until the room has received a post, or the give-up time.
double WaitForAnswer(fakeclient::FakeClientProcess& client) {
  const auto start = BenchClock::now();
  auto since = [&] { return std::chrono::duration<double>(BenchClock::now() - start).count(); };
  while (client.Posts().empty() && since() < kGiveUpSeconds) PumpFor(0.01);
  return since();
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const std::wstring database = argc > 1 ? argv[1] : WineBenchDatabase();
  if (GetFileAttributesW(database.c_str()) == INVALID_FILE_ATTRIBUTES) {
    std::fwprintf(stderr, L"no database at %ls: run scripts/make-database --bench\n", database.c_str());
    return 1;
  }
  fakeclient::FakeClientProcess client;
  const std::wstring title = OpenBenchRoom(client);
  if (title.empty()) return 1;
  client.SetNicks(title, {L"Me", L"@Deputy", L"Stranger"});

  shell::MemorySettingsStore store;
  auto form = Start(store, database.substr(0, database.find_last_of(L'\\')));
  if (!form) {
    std::fprintf(stderr, "the main window was not created\n");
    return 1;
  }
  ShowWindow(form->hwnd(), SW_SHOW);
  PumpFor(0.5);
  if (!ChooseEntry(form->RoomChooser, title)) {
    std::fprintf(stderr, "the room is not listed in the room chooser\n");
    return 1;
  }
  form->botPanel.DelegateNick.SetText(L"Deputy");
  ChooseEntry(form->biblePanel.BibleTranslations, L"King James");
  WaitForAnswer(client);  // the signature
  PumpFor(kSettleSeconds);

  StallWatch watch(form->hwnd());
  int unanswered = 0;
  std::printf("%-30s %10s %8s %18s\n", "command", "answer ms", "periods", "longest stall ms");
  for (const Command& command : kCommands) {
    if (command.hadithMode) ChooseEntry(form->hadithSearchPanel.HadithSearchMode, command.hadithMode);
    PumpFor(kSettleSeconds);
    client.ClearRecords();
    watch.Reset();
    client.AddLine(title, std::wstring(L"Deputy: ") + command.line);
    const double seconds = WaitForAnswer(client);
    const double stall = watch.LongestMs();
    if (seconds >= kGiveUpSeconds) {
      ++unanswered;
      std::printf("%-30s %10s %8s %18.0f\n", command.what, "none", "-", stall);
      continue;
    }
    std::printf("%-30s %10.0f %8.2f %18.0f\n", command.what, seconds * 1e3, seconds * 1e3 / kPeriodMs, stall);
    std::fflush(stdout);
  }
  form->form().Close();
  form.reset();
  if (unanswered > 0) {
    std::fprintf(stderr, "FAILED: %d of %zu commands went unanswered within %.0f s\n", unanswered,
                 std::size(kCommands), kGiveUpSeconds);
    return 1;
  }
  return 0;
}
