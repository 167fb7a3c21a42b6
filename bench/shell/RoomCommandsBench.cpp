// The room's commands answered by the real main window on the bench database, against the stand-in: for each
// command the time from its line in the room to the post that answers it (the first post holding the command's
// answer text), in bot periods (400 ms), and the longest time the window's message loop stood still meanwhile
// (another thread sends it a message every 10 ms). Prints a table; a command left unanswered within 10 s fails
// the run, and the posts that came instead are named.
// Argument: [Tovimo.dll]; by default BUILD_ROOT/bench/Tovimo.dll (scripts/make-database --bench). The main window
// opens the database where it lies.
#include <windows.h>

#include <cstdio>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "channel/FakeClientProcess.h"
#include "hadith/HadithTexts.h"
#include "support/StandInMediaPlayer.h"
#include "support/FakeWebView.h"
#include "support/controls/BiblePanelControls.h"
#include "support/controls/BotPanelControls.h"
#include "support/controls/HadithSearchPanelControls.h"
#include "shell/MainWindowBuild.h"
#include "settings/MemorySettingsStore.h"
#include "../WineBenchDatabase.h"
#include "../WineBenchTiming.h"
#include "../WineBenchRoom.h"

namespace {

constexpr double kPeriodMs = 400;
constexpr double kGiveUpSeconds = 10;
constexpr double kSettleSeconds = 1.5;

struct Command {
  const wchar_t* line;        // what the delegate writes after "Deputy: "
  const wchar_t* hadithMode;  // the hadith search mode chosen first; null to keep it
  const wchar_t* answer;      // text that the answering post holds
  const char* what;
};

const Command kCommands[] = {
    {L"الفاتحة1", nullptr, L"[سورة الفاتحة:1]", "verse (sura and number)"},
    {L"jn 3 16", nullptr, L"[Jn.3.16]", "reference"},
    {L"+", nullptr, L"[Jn.3.17]", "+ (next Bible verse)"},
    {L"&الله", nullptr, L"[سورة الفاتحة:1]", "& frequent word"},
    {L"&ا", nullptr, L"[سورة الفاتحة:1]", "& one letter"},
    {L"#%", hadith::kGradedBooksTitle, L"[الحديث][نص تجريبي للقياس 1: سلام", "#% (graded)"},
    {L"#الله", hadith::kGradedBooksTitle, L"الحديث 1 من سنن الترمذي", "# frequent word (graded)"},
    {L"#%", hadith::kNineBooksMode, L"[الحديث][نص تجريبي للقياس 1: باب", "#% (nine books)"},
    {L"#الله", hadith::kNineBooksMode, L"الحديث 1 من صحيح مسلم", "# frequent word (nine books)"},
    {L"%", nullptr, L"[Gn.1.1]", "% empty word"},
    {L"%lo", nullptr, L"[Gn.1.1]", "% short word"},
};

std::unique_ptr<shell::MainWindow> Start(settings::MemorySettingsStore& store, const std::wstring& folder) {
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

bool Answers(const std::vector<fakeclient::PostRecord>& posts, const wchar_t* answer) {
  for (const fakeclient::PostRecord& post : posts)
    if (!answer || post.text.find(answer) != std::wstring::npos) return true;
  return false;
}

// Looks for the answer every 25 ms from a timer of the window's thread: a handler that waits with window events
// running (the hadith series pauses between its posts) keeps the thread in its own loop for seconds, and the
// timer ticks there too.
struct AnswerPoll {
  static inline fakeclient::FakeClientProcess* client = nullptr;
  static inline const wchar_t* answer = nullptr;
  static inline BenchClock::time_point start;
  static inline double seconds = -1;
  static inline bool polling = false;
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    if (seconds >= 0 || polling) return;
    polling = true;
    const double at = std::chrono::duration<double>(BenchClock::now() - start).count();
    if (Answers(client->Posts(), answer)) seconds = at;
    polling = false;
  }
};

// Seconds until the room has received a post holding the answer (any post when it is null), or the give-up time.
double WaitForAnswer(fakeclient::FakeClientProcess& client, const wchar_t* answer) {
  AnswerPoll::client = &client;
  AnswerPoll::answer = answer;
  AnswerPoll::start = BenchClock::now();
  AnswerPoll::seconds = -1;
  const UINT_PTR timer = SetTimer(nullptr, 0, 25, AnswerPoll::Tick);
  auto since = [&] { return std::chrono::duration<double>(BenchClock::now() - AnswerPoll::start).count(); };
  while (AnswerPoll::seconds < 0 && since() < kGiveUpSeconds) PumpFor(0.01);
  KillTimer(nullptr, timer);
  return AnswerPoll::seconds >= 0 ? AnswerPoll::seconds : kGiveUpSeconds;
}

// The posts that came instead of an answer, each as its start in UTF-8.
void NamePosts(const Command& command, const std::vector<fakeclient::PostRecord>& posts) {
  std::fprintf(stderr, "%s: %zu post(s), none holding its answer\n", command.what, posts.size());
  for (const fakeclient::PostRecord& post : posts) {
    const std::wstring start = post.text.substr(0, 100);
    char utf8[512] = {};
    WideCharToMultiByte(CP_UTF8, 0, start.c_str(), -1, utf8, sizeof utf8 - 1, nullptr, nullptr);
    std::fprintf(stderr, "  %s\n", utf8);

  }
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

  settings::MemorySettingsStore store;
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
  support::BotPanelControls(form->botPanel).DelegateNick.SetText(L"Deputy");
  ChooseEntry(support::BiblePanelControls(form->biblePanel).BibleTranslations, L"King James");
  WaitForAnswer(client, nullptr);  // the signature
  PumpFor(kSettleSeconds);

  StallWatch watch(form->hwnd());
  int unanswered = 0;
  std::printf("%-30s %10s %8s %18s\n", "command", "answer ms", "periods", "longest stall ms");
  for (const Command& command : kCommands) {
    if (command.hadithMode) ChooseEntry(support::HadithSearchPanelControls(form->hadithSearchPanel).HadithSearchMode, command.hadithMode);
    PumpFor(kSettleSeconds);
    client.ClearRecords();
    watch.Reset();
    client.AddLine(title, std::wstring(L"Deputy: ") + command.line);
    const double seconds = WaitForAnswer(client, command.answer);
    const double stall = watch.LongestMs();
    if (seconds >= kGiveUpSeconds) {
      ++unanswered;
      std::printf("%-30s %10s %8s %18.0f\n", command.what, "none", "-", stall);
      std::fflush(stdout);
      NamePosts(command, client.Posts());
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
