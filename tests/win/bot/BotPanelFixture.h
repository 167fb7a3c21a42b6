#pragma once
// The bot panel beside the Qur'an panel on a hidden main window, reading and posting to the stand-in's room;
// with AddBiblePage, the Bible page too, on the fixture database's Bible tables.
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

class BotPanelTest : public QuranPanelTest {
 protected:
  void SetUp() override {
    QuranPanelTest::SetUp();
    if (HasFatalFailure()) return;
    title = OpenAttachedRoom(L"Bot");
    state.OwnNick = L"Me";
    client.SetNicks(title, {L"Me", L"@Deputy", L"Stranger", L"user7", L"FriendNick", L"KickedNick"});
    bot = std::make_unique<bot::BotPanel>();
    ASSERT_TRUE(bot->Create(main.hwnd(), {0, 0, 980, 660}));
    bot->Connect({.room = state,
                  .roomChooserText = [this] { return state.RoomTitle; },
                  .connection = connection,
                  .recordset = shared,
                  .quran = panel.get(),
                  .LookupBibleReference = [this] { if (bible) bible->LookupBibleReference(bot->lineState().LineMessage()); },
                  .SendBibleVerse = [this](int offset) { if (bible) bible->SendBibleVerseAt(offset); },
                  .StartBibleSearch = [this](const std::wstring& word) { if (bible) bible->SearchAndSendBibleVerse(word); },
                  .buffers = &buffers});
    bot->admin();
    bot->DelegateNick.SetText(L"Deputy");
  }

  void TearDown() override {
    bot.reset();
    bible.reset();
    QuranPanelTest::TearDown();
  }

  // The line becomes the room's newest; the bot then ticks the given number of times.
  void See(const std::wstring& line, int ticks = 2) {
    client.AddLine(title, line);
    Tick(ticks);
  }
  void Tick(int ticks) {
    for (int i = 0; i < ticks; ++i) bot->RoomBotTick();
  }
  void AddToList(tovimo::ui::TextBox& box, int addIndex, const std::wstring& value) {
    box.SetText(value);
    bot->EditBotList(addIndex);
  }
  // Every command the stand-in has handled but the markers, once a marker posted just now has arrived.
  std::vector<fakeclient::CommandRecord> HandledCommands() {
    bot->xpButton14Click(23);  // a marker command at the end of the queue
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
    bible->Connect({.room = state,
                    .roomChooserText = [this] { return state.RoomTitle; },
                    .buffers = buffers,
                    .postStyles = [] { return bridge::DefaultPostStyleValues(); },
                    .connection = connection,
                    .recordset = shared,
                    .searchRecordset = search,
                    .commentaryRecordset = bibleCommentary,
                    .CurrentBibleBookNum = bibleBookNum,
                    .CurrentBibleBookName = bibleBookName});
    bible->PrepareLists();
    bible->FillBibleBookLists();
    bibleBookNum = L"1";
    bibleBookName = L"Gn";
    bible->ChooseFirstTranslation();
    bible->Form8.Load();
  }

  std::wstring title;
  std::unique_ptr<bot::BotPanel> bot;
  db::Recordset bibleCommentary;
  std::wstring bibleBookNum, bibleBookName;
  std::unique_ptr<bible::BiblePanel> bible;
};
