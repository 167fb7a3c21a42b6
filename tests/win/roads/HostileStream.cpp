#include "HostileStream.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <numeric>
#include <set>

#include "bot/BotTexts.h"
#include "bot/RoomBot.h"
#include "bridge/roomtext/AppendedMessages.h"
#include "db/Utf8.h"
#include "shell/ShellTexts.h"
#include "support/ProcessMemory.h"
#include "support/controls/BotPanelControls.h"

namespace roads {

namespace {

constexpr double kTickPeriodMs = 400;  // the bot timer's period
// The saved texts' category that holds the cast's text writing a whisper block.
constexpr wchar_t kWhisperCategory[] = L"همس مكتوب";

// Every row of the query, its columns joined.
std::string Rows(sqlite3* db, const std::string& sql) {
  std::string rows;
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) return "(" + sql + " failed)";
  while (sqlite3_step(statement) == SQLITE_ROW) {
    for (int c = 0; c < sqlite3_column_count(statement); ++c) {
      const unsigned char* text = sqlite3_column_text(statement, c);
      rows += text ? reinterpret_cast<const char*>(text) : "<null>";
      rows += '\x1F';
    }
    rows += '\n';
  }
  sqlite3_finalize(statement);
  return rows;
}

template <class F>
std::string WithDatabase(const std::wstring& path, F&& use) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(db::Utf8FromWide(path).c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return "(not opened)";
  }
  std::string result = use(db);
  sqlite3_close(db);
  return result;
}

}  // namespace

std::string UserTablesDigest(const std::wstring& databasePath) {
  return WithDatabase(databasePath, [](sqlite3* db) {
    std::string digest;
    for (const std::string& table : std::set<std::string>{"TB1", "TB2", "TB3", "TB4", "TB5", "TB6", "Tb7", "Tb8", "Tb9",
                                                          "Tb10", "Tb11"})
      digest += table + ":" + std::to_string(std::hash<std::string>{}(Rows(db, "select * from " + table + " order by rowid"))) + ";";
    return digest;
  });
}

std::string IntegrityCheck(const std::wstring& databasePath) {
  return WithDatabase(databasePath, [](sqlite3* db) {
    std::string rows = Rows(db, "pragma integrity_check");
    std::erase(rows, '\x1F');
    std::erase(rows, '\n');
    return rows;
  });
}

int ProgramWindows() {
  struct Count {
    static BOOL CALLBACK Child(HWND, LPARAM count) {
      ++*reinterpret_cast<int*>(count);
      return TRUE;
    }
    static BOOL CALLBACK TopLevel(HWND window, LPARAM count) {
      DWORD process = 0;
      GetWindowThreadProcessId(window, &process);
      if (process != GetCurrentProcessId()) return TRUE;
      ++*reinterpret_cast<int*>(count);
      EnumChildWindows(window, Child, count);
      return TRUE;
    }
  };
  int count = 0;
  EnumWindows(Count::TopLevel, reinterpret_cast<LPARAM>(&count));
  return count;
}

void HostileStreamTest::PrepareRoom(const std::wstring& name, bool editLists, int historyLines) {
  delayClock = &streamClock_;
  room = StartInRoom(name, historyLines);
  if (HasFatalFailure()) return;
  ShowTab(shell::kFeatureTabs[0]);
  support::BotPanelControls bot(main().botPanel);
  cast.ownNick = main().fields().room.OwnNick;
  if (editLists) EditLists(false);
  for (tovimo::ui::CheckBox* box : {&bot.ForbiddenWordSanction, &bot.AutoSanctionEnabled, &bot.LinkSanctionEnabled,
                                    &bot.ClearTextAfterKick, &bot.DelegateMayKick, &bot.DelegateMayRedDot})
    if (box->Value() != 1) Click(*box);
  // Anywhere in a message: a joiner whose nick holds the word holds it in his welcome too.
  if (!bot.ForbiddenMatch.Value(1)) Click(bot.ForbiddenMatch.OptionHwnd(1));
  TypeOver(bot.DelegateNick, cast.delegateNick);
  ChooseTab(bot.CannedTextPages, bot::kOwnRepliesPage);
  if (bot.OwnAutoReplyEnabled.Value() != 1) Click(bot.OwnAutoReplyEnabled);
  ChooseTab(bot.CannedTextPages, bot::kWelcomePage);
  if (bot.WelcomeEnabled.Value() != 1) Click(bot.WelcomeEnabled);
  Type(bot.WelcomeTemplate, cast.welcome);
  const std::vector<std::wstring> nicks = hostile::HostileRoom(0, cast).NickList();
  client.SetNicks(room, nicks);
  for (int i = 0; i < 200 && roomSection().RoomNicks.Count() != static_cast<int>(nicks.size()); ++i) Pump(20);
  ASSERT_EQ(roomSection().RoomNicks.Count(), static_cast<int>(nicks.size()));
  client.ClearRecords();
}

// The lists' add buttons are BotListButtons 2 (auto-kick), 4 (friends) and 6 (forbidden words); each delete is
// the button after its add. A reply pair is deleted as the row chosen in its list.
void HostileStreamTest::EditLists(bool remove) {
  support::BotPanelControls bot(main().botPanel);
  const int step = remove ? 1 : 0;
  TypeOver(bot.FriendNickBox, cast.friendNick);
  Click(bot.BotListButtons[4 + step]);
  TypeOver(bot.ForbiddenWordBox, cast.forbiddenWord);
  Click(bot.BotListButtons[6 + step]);
  TypeOver(bot.AutoKickNickBox, cast.listedNick);
  Click(bot.BotListButtons[2 + step]);
  ChooseTab(bot.CannedTextPages, bot::kOwnRepliesPage);
  auto& pairs = bot.OwnReplies;
  if (remove) {
    Choose(pairs.Words, cast.ownPhrase);
    Click(pairs.DeleteButton);
  } else {
    TypeOver(pairs.WordBox, cast.ownPhrase);
    TypeOver(pairs.AnswerBox, cast.ownPhraseAnswer);
    Click(pairs.AddButton);
  }
  // The category's delete takes its texts with it. Added, it stays chosen: its text is the list's first row.
  ChooseTab(bot.CannedTextPages, bot::kAnnouncementsPage);
  auto& saved = bot.savedTexts;
  if (remove) {
    Choose(saved.SavedCategoryChooser, kWhisperCategory);
    Click(saved.categoryButtons[1]);
    return;
  }
  TypeOver(FindWindowExW(saved.SavedCategoryChooser.hwnd(), nullptr, L"Edit", nullptr), kWhisperCategory);
  Click(saved.categoryButtons[0]);
  Choose(saved.SavedCategoryChooser, kWhisperCategory);
  // A paragraph ends where the person presses Enter.
  const std::vector<std::wstring_view> paragraphs = bridge::SplitParagraphs(cast.whisperSavedText);
  for (std::size_t i = 0; i < paragraphs.size(); ++i) {
    if (i > 0) PressKey(saved.SavedTextBox, VK_RETURN);
    Type(saved.SavedTextBox, std::wstring(paragraphs[i]));
  }
  Click(saved.AddSavedTextButton);
}

void HostileStreamTest::SendWhisperSavedText() {
  support::BotPanelControls bot(main().botPanel);
  ChooseTab(bot.CannedTextPages, bot::kAnnouncementsPage);
  ChooseRow(bot.savedTexts.SavedTextList, 0);
  Click(bot.savedTexts.sendButton);
}

void HostileStreamTest::Play(const hostile::Event& event) {
  using hostile::Kind;
  switch (event.kind) {
    case Kind::Join:
    case Kind::ListedJoin:
    case Kind::ForbiddenJoin:
      client.AddJoin(room, event.nick);
      return;
    case Kind::OwnSalaam:
      Click(support::BotPanelControls(main().botPanel).SalaamButton);
      return;
    case Kind::OwnWhisperPost:
      SendWhisperSavedText();
      return;
    case Kind::Cleared:
      client.ClearHistory(room);
      return;
    case Kind::TrimmedLines:
      client.DropOldestLines(room, event.count);
      return;
    case Kind::DroppedCharacters:
      client.DropOldestCharacters(room, event.count);
      return;
    case Kind::DroppedHalf:
      client.DropOldestHalf(room);
      return;
    case Kind::Flood:
      for (int i = 0; i < event.count; ++i) client.AddLine(room, event.line);
      return;
    case Kind::CloneFlood:
      for (int i = 0; i < event.count; ++i) client.AddJoin(room, hostile::CloneNick(event, i));
      return;
    default:
      break;
  }
  if (hostile::TypedByUser(event.kind)) {
    if (!typed_) TypeInClient(event);
    client.PressEnter(room);
    typed_ = false;
    return;
  }
  if (!hostile::IsWhisper(event.kind))
    client.AddLine(room, event.line);
  else if (event.header.empty())
    client.AddWhisper(room, event.nick, event.line);
  else
    client.AddWhisperBlock(room, event.header, event.line);
}

void HostileStreamTest::TypeInClient(const hostile::Event& event) {
  const std::wstring text = event.line.substr(event.nick.size() + std::size(L": ") - 1);
  const int end = static_cast<int>(text.size());
  client.TypeDraft(room, text, end, end);
  support::BotPanelControls(main().botPanel).RoomHistoryWatch.Tick();
  typed_ = true;
}

StreamFigures HostileStreamTest::PlayStream(std::uint64_t seed, int events, bool keepsHistory) {
  using Clock = std::chrono::steady_clock;
  hostile::HostileRoom stream(seed, cast, keepsHistory);
  HostileVerdict verdict(stream.cast());
  StreamFigures figures;
  std::vector<double> tickMs;
  // The stream is its own clock: a tick for an event, or for a scene's events within one tick, and the notes
  // between them. Between ticks the window messages run, but not the timers': a tick that reads a line of
  // 30,000 characters outlasts the timer's period, so the timer would always be due again and the messages
  // would never run dry. what: the event's kind or the scene's name.
  auto tick = [&](const std::string& what) {
    streamClock_.NextBotTick();
    const auto start = Clock::now();
    support::BotPanelControls(main().botPanel).RoomBotTimer.Tick();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    tickMs.push_back(ms);
    if (ms > kTickPeriodMs) ++figures.ticksOverPeriodByKind[what];
    if (ms > figures.slowestTickMs) {
      figures.slowestTickMs = ms;
      figures.slowestTickKind = what;
    }
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, WM_TIMER - 1, PM_REMOVE) ||
           PeekMessageW(&msg, nullptr, WM_TIMER + 1, 0xFFFFFFFF, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  };
  const auto start = Clock::now();
  bool quarter = false;
  while (figures.events < events && IsWindow(main().hwnd())) {
    const std::vector<hostile::Event> played = stream.NextTick();
    verdict.Expect(played);
    // While a send waits, the bot's notes read the room: the place may be lost in one.
    const int placesLost = main().botPanel.bot().placesLost();
    // The user types while the room goes on: his line is in the input box before the tick's first event, so that
    // nothing but what the scene says comes between the message before it and his Enter.
    const auto typed = std::ranges::find_if(played, [](const hostile::Event& e) { return hostile::TypedByUser(e.kind); });
    if (typed != played.end()) TypeInClient(*typed);
    int flooded = 0;  // lines a flood brought at once
    for (const hostile::Event& event : played) {
      if (event.moment == hostile::Moment::Noted) support::BotPanelControls(main().botPanel).RoomHistoryWatch.Tick();
      Play(event);
      if (event.kind == hostile::Kind::Flood) flooded += event.count;
    }
    const std::string what =
        played.size() == 1 ? hostile::KindName(played[0].kind) : hostile::SceneName(played[0].scene);
    tick(what);  // the events
    tick(what);  // anything the program posted, read back
    // A flood of many lines at once: the bot acts on a bounded number of messages a tick, and the room waits for
    // it to act on them all, so that what comes next is judged by itself.
    for (int more = flooded / static_cast<int>(bot::RoomBot::kMessagesPerTick); more > 0; --more) tick(what);
    const bool lost = main().botPanel.bot().placesLost() != placesLost;
    verdict.Judge(figures.events + 1, played, client.Posts(), client.Commands(), lost);
    figures.events += static_cast<int>(played.size());
    client.ClearRecords();
    if (!quarter && figures.events >= events / 4) {
      quarter = true;
      figures.privateBytesAtQuarter = support::ProcessMemoryBytes();
      figures.windowsAtQuarter = ProgramWindows();
    }
  }
  // The room stays quiet a while after the last event: a request read from unclear text runs only once no other
  // line that could be its own has shown for a while.
  for (int i = 0; i < HostileVerdict::kLateTicks && IsWindow(main().hwnd()); ++i) {
    tick("quiet");
    tick("quiet");
  }
  verdict.Finish(client.Posts());
  static_cast<Verdicts&>(figures) = verdict.verdicts();
  figures.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  figures.ticks = static_cast<int>(tickMs.size());
  if (!tickMs.empty()) {
    figures.ticksOverPeriod =
        static_cast<int>(std::ranges::count_if(tickMs, [](double ms) { return ms > kTickPeriodMs; }));
    figures.meanTickMs = std::accumulate(tickMs.begin(), tickMs.end(), 0.0) / static_cast<double>(tickMs.size());
    std::ranges::sort(tickMs);
    figures.tickMsAt99 = tickMs[tickMs.size() * 99 / 100];
  }
  figures.privateBytesAtEnd = support::ProcessMemoryBytes();
  figures.windowsAtEnd = ProgramWindows();
  figures.roomLogLength = support::BotPanelControls(main().botPanel).RoomLog.Text().size();
  figures.placesLost = main().botPanel.bot().placesLost();
  return figures;
}

}  // namespace roads
