#pragma once
// The bot panel beside the Qur'an panel on a hidden main window, reading and posting to the stand-in's room;
// with AddBiblePage, the Bible page too, on the fixture database's Bible tables; connected as the main window
// connects them.
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "QuranPanelFixture.h"
#include "bible/BiblePanel.h"
#include "bot/BotPanel.h"
#include "bridge/client/ClientCommandIds.h"
#include "support/FixtureDatabase.h"
#include "support/TickedClock.h"
#include "support/controls/BotPanelControls.h"

class BotPanelTest : public QuranPanelTest {
 protected:
  void SetUp() override {
    QuranPanelTest::SetUp();
    if (HasFatalFailure()) return;
    worldClock.Choose(botClock);
    title = OpenAttachedRoom(L"Bot");
    // Each test's room has a past of its own, whatever the suite's tests before wrote in it, and long enough for
    // the reading to hold its place from the first line on.
    client.ClearHistory(title);
    client.FillHistory(title, 20);
    state.OwnNick = L"Me";
    client.SetNicks(title, {L"Me", L"@Deputy", L"Stranger", L"user7", L"FriendNick", L"KickedNick"});
    bot = std::make_unique<bot::BotPanel>();
    ASSERT_TRUE(bot->Create(main.hwnd(), {0, 0, 980, 660}));
    bot->Connect(shell::BotContextOf(window.parts));
    window.parts.features.bot = bot.get();
    bot->ReloadBotLists();
    botControls().DelegateNick.SetText(L"Deputy");
  }

  void TearDown() override {
    window.parts.features.bot = nullptr;
    window.parts.features.bible = nullptr;
    bot.reset();
    bible.reset();
    QuranPanelTest::TearDown();
    worldClock.Choose(tovimo::ui::SteadyDelayClock());  // the bot's clock goes before the window
  }

  // Opens a room and attaches the bot to it, as choosing it in the room chooser does: what the room shows
  // then is its past.
  std::wstring AttachBotToRoom(const std::wstring& name) {
    const std::wstring room = OpenAttachedRoom(name);
    bot->FollowRoomAttached();
    return room;
  }

  // The line becomes the room's newest; the bot then ticks the given number of times.
  void See(const std::wstring& line, int ticks = 2) {
    client.AddLine(title, line);
    Tick(ticks);
  }
  void Tick(int ticks) {
    for (int i = 0; i < ticks; ++i) {
      bot->RoomBotTick();
      botClock.NextBotTick();
    }
  }
  void AddToList(tovimo::ui::TextBox& box, int addIndex, const std::wstring& value) {
    box.SetText(value);
    bot->EditBotList(addIndex);
  }
  // Every command the stand-in has handled but the markers, once a marker posted just now has arrived.
  std::vector<fakeclient::CommandRecord> HandledCommands() {
    bot->BotButtonClick(bot::kLowerHandsButton);  // a marker command at the end of the queue
    auto commands = WaitForCommands(1);
    for (int attempt = 0; attempt < 100 && (commands.empty() || commands.back().id != bridge::CmdLowerHands); ++attempt) {
      PumpAndSleep();
      commands = client.Commands();
    }
    EXPECT_FALSE(commands.empty());
    std::erase_if(commands, [](const auto& command) { return command.id == bridge::CmdLowerHands; });
    return commands;
  }

  // The fixture database's Bible tables join the test's database; the page starts as the main window's load
  // starts it.
  void AddBiblePage() {
    const auto fixture = support::FixtureDatabasePath();
    std::error_code error;
    ASSERT_TRUE(std::filesystem::copy_file(fixture, folder_ / "Fixture.dll", error)) << fixture << " is missing";
    const std::string attach = "attach '" + (folder_ / "Fixture.dll").string() + "' as f;"
        "insert into bible select * from f.bible; insert into vz select * from f.vz;"
        "insert into kormel select * from f.kormel; insert into biblecol select * from f.biblecol;"
        "insert into biblecol2 select * from f.biblecol2; detach f;"
        "insert into vz_fts (vz_fts) values ('rebuild');";
    ASSERT_EQ(sqlite3_exec(connection.Handle(), attach.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(connection.Handle());
    bible = std::make_unique<bible::BiblePanel>();
    ASSERT_TRUE(bible->Create(main.hwnd(), {0, 0, 980, 660}));
    bible->Connect(shell::BibleContextOf(window.parts));
    window.parts.features.bible = bible.get();
    bible->PrepareLists();
    bible->FillBibleBookLists();
    fields.CurrentBibleBookNum = L"1";
    fields.CurrentBibleBookName = L"Gn";
    bible->ChooseFirstTranslation();
    bible->LoadVerseMenu();
  }

  support::BotPanelControls botControls() { return support::BotPanelControls(*bot); }

  std::wstring title;
  std::unique_ptr<bot::BotPanel> bot;
  std::unique_ptr<bible::BiblePanel> bible;
  // The world's clock: Tick lets the bot timer's period pass on it.
  support::TickedClock botClock;
};
