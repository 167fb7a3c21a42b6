#pragma once
// Roads that start in a room of their own on the bot tab, as the person does before working the bot.
#include <string>
#include <vector>

#include "RoadFixture.h"
#include "shell/ShellTexts.h"
#include "support/controls/BotPanelControls.h"

namespace roads {

class BotTabRoad : public RoadTest {
 protected:
  // room and own: the room's title and the user's own nick. The room's history holds historyLines lines when it is
  // chosen.
  void StartOnBotTab(const std::wstring& name, int historyLines = 0) {
    room = StartInRoom(name, historyLines);
    if (HasFatalFailure()) return;
    ShowTab(shell::kFeatureTabs[0]);
    own = main().fields().room.OwnNick;
  }
  support::BotPanelControls bot() { return support::BotPanelControls(main().botPanel); }
  // Five bot ticks, so a post or a command too many would show: by the clock, since a loaded machine stretches
  // each pump.
  void Settle() {
    const ULONGLONG until = GetTickCount64() + 2000;
    while (GetTickCount64() < until) Pump(40);
  }
  // Sets the client's nick list and waits until the bot's count has read it again.
  void SetNicks(const std::vector<std::wstring>& nicks) {
    client.SetNicks(room, nicks);
    for (int i = 0; i < 200 && roomSection().RoomNicks.Count() != static_cast<int>(nicks.size()); ++i) Pump(20);
    ASSERT_EQ(roomSection().RoomNicks.Count(), static_cast<int>(nicks.size()));
  }
  // Checks a check box as the person does: a click when it shows unchecked (the stored settings decide how
  // it starts).
  static void Check(tovimo::ui::CheckBox& box) {
    if (box.Value() != 1) Click(box);
  }

  std::wstring room, own;
};

}  // namespace roads
