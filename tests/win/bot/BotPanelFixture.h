#pragma once
// The bot panel beside the Qur'an panel on a hidden main window, reading and posting to the stand-in's room.
#include <memory>
#include <string>
#include <vector>

#include "QuranPanelFixture.h"
#include "bot/BotPanel.h"
#include "bridge/client/ClientCommandIds.h"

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
                  .sharedRecordset = shared,
                  .quran = panel.get()});
    bot->admin();
    bot->DelegateNick.SetText(L"Deputy");
  }

  void TearDown() override {
    bot.reset();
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

  std::wstring title;
  std::unique_ptr<bot::BotPanel> bot;
};
