#include "HostileStream.h"

#include <psapi.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <set>

#include "bot/BotTexts.h"
#include "shell/ShellTexts.h"
#include "support/controls/BotPanelControls.h"

namespace roads {

namespace {

std::string Utf8(const std::wstring& text) {
  std::string out(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                                               nullptr, 0, nullptr, nullptr)),
                  '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), static_cast<int>(out.size()),
                      nullptr, nullptr);
  return out;
}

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
  if (sqlite3_open_v2(Utf8(path).c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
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

std::size_t PrivateBytes() {
  PROCESS_MEMORY_COUNTERS_EX counters{};
  counters.cb = sizeof counters;
  GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters), sizeof counters);
  // Wine leaves PrivateUsage at 0; the page-file usage is the same committed private memory.
  return std::max(counters.PrivateUsage, counters.PagefileUsage);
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

void HostileStreamTest::PrepareRoom(const std::wstring& name, bool editLists) {
  room = StartInRoom(name);
  if (HasFatalFailure()) return;
  ShowTab(shell::kFeatureTabs[0]);
  support::BotPanelControls bot(main().botPanel);
  cast.ownNick = main().fields().room.OwnNick;
  if (editLists) EditLists(false);
  for (tovimo::ui::CheckBox* box : {&bot.ForbiddenWordSanction, &bot.AutoSanctionEnabled, &bot.WelcomeEnabled,
                                    &bot.DelegateMayKick, &bot.DelegateMayRedDot})
    if (box->Value() != 1) Click(*box);
  TypeOver(bot.DelegateNick, cast.delegateNick);
  ChooseTab(bot.CannedTextPages, bot::kWelcomePage);
  Type(bot.WelcomeTemplate, cast.welcome);
  const std::vector<std::wstring> nicks = hostile::HostileRoom(0, cast).NickList();
  client.SetNicks(room, nicks);
  for (int i = 0; i < 200 && roomSection().RoomNicks.Count() != static_cast<int>(nicks.size()); ++i) Pump(20);
  ASSERT_EQ(roomSection().RoomNicks.Count(), static_cast<int>(nicks.size()));
  client.ClearRecords();
}

// The lists' add buttons are BotListButtons 2 (auto-kick), 4 (friends) and 6 (forbidden words); each delete is
// the button after its add.
void HostileStreamTest::EditLists(bool remove) {
  support::BotPanelControls bot(main().botPanel);
  const int step = remove ? 1 : 0;
  TypeOver(bot.FriendNickBox, cast.friendNick);
  Click(bot.BotListButtons[4 + step]);
  TypeOver(bot.ForbiddenWordBox, cast.forbiddenWord);
  Click(bot.BotListButtons[6 + step]);
  TypeOver(bot.AutoKickNickBox, cast.listedNick);
  Click(bot.BotListButtons[2 + step]);
}

StreamFigures HostileStreamTest::PlayStream(std::uint64_t seed, int events) {
  using Clock = std::chrono::steady_clock;
  hostile::HostileRoom stream(seed, cast);
  const std::wstring welcomeStart = cast.welcome.substr(0, cast.welcome.find(L"%u"));
  std::set<std::wstring> mayBeSanctioned{cast.listedNick};
  StreamFigures figures;
  auto fault = [&](const hostile::Event& event, const std::string& what) {
    figures.faults.push_back("event " + std::to_string(figures.events) + " (" + Utf8(event.line.substr(0, 80)) +
                             Utf8(event.nick) + "): " + what);
  };
  // The stream is its own clock: one tick per line. Between ticks the window messages run, but not the
  // timer's: a tick that reads a line of 30,000 characters outlasts the timer's period, so the timer would
  // always be due again and the messages would never run dry.
  auto tick = [&] {
    const auto start = Clock::now();
    support::BotPanelControls(main().botPanel).RoomBotTimer.Tick();
    figures.slowestTickMs = std::max(
        figures.slowestTickMs, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, WM_TIMER - 1, PM_REMOVE) ||
           PeekMessageW(&msg, nullptr, WM_TIMER + 1, 0xFFFFFFFF, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  };
  const auto start = Clock::now();
  for (int i = 0; i < events && IsWindow(main().hwnd()); ++i) {
    const hostile::Event event = stream.Next();
    ++figures.events;
    if (event.kind == hostile::Kind::StrangerForbidden) mayBeSanctioned.insert(event.nick);
    if (hostile::IsWhisper(event.kind) && event.header.empty())
      client.AddWhisper(room, event.nick, event.line);
    else if (hostile::IsWhisper(event.kind))
      client.AddWhisperBlock(room, event.header, event.line);
    else if (event.line.empty())
      client.AddJoin(room, event.nick);
    else
      client.AddLine(room, event.line);
    tick();  // the line
    tick();  // anything the program posted, read back
    const std::vector<fakeclient::PostRecord> posts = client.Posts();
    for (const fakeclient::CommandRecord& command : client.Commands()) {
      ++figures.commands;
      if (!mayBeSanctioned.contains(command.selectedNick))
        fault(event, "a command reached " + Utf8(command.selectedNick) + ", who did nothing");
    }
    client.ClearRecords();
    int welcomes = 0;
    for (const auto& post : posts) welcomes += post.text.starts_with(welcomeStart) ? 1 : 0;
    figures.welcomes += welcomes;
    if (event.kind == hostile::Kind::StrangerForbidden) figures.sanctionPosts += static_cast<int>(posts.size());
    const bool join = event.kind == hostile::Kind::Join || event.kind == hostile::Kind::ListedJoin;
    if (event.kind == hostile::Kind::UserRequest) {
      ++figures.requests;
      if (!posts.empty() && welcomes == 0) ++figures.answered;
      if (posts.empty()) fault(event, "the request was not answered");
      if (welcomes) fault(event, "a welcome without a join");
    } else if (join) {
      if (posts.size() > 1 || posts.size() != static_cast<std::size_t>(welcomes))
        fault(event, std::to_string(posts.size()) + " posts for one join");
    } else if (!posts.empty() && event.kind != hostile::Kind::StrangerForbidden) {
      // A sanction may post its clear text; nothing else answers a stranger.
      fault(event, "posted " + Utf8(posts[0].text.substr(0, 80)));
    }
    if (i == events / 4) {
      figures.privateBytesAtQuarter = PrivateBytes();
      figures.windowsAtQuarter = ProgramWindows();
    }
  }
  figures.privateBytesAtEnd = PrivateBytes();
  figures.windowsAtEnd = ProgramWindows();
  figures.roomLogLength = support::BotPanelControls(main().botPanel).RoomLog.Text().size();
  figures.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  return figures;
}

}  // namespace roads
