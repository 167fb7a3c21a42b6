#include "bridge/client/OlderLayout.h"

#include <commctrl.h>

#include <string>
#include <vector>

#include "bridge/client/ClientCommandIds.h"
#include "bridge/client/ClientTexts.h"
#include "bridge/client/NickList.h"
#include "support/StandInFixture.h"

namespace {

class OlderLayoutTest : public StandInTest {
 protected:
  std::wstring OpenOlderRoom(const std::wstring& name, const std::vector<std::wstring>& nicks) {
    const std::wstring title = RoomTitle(name);
    client.OpenOlderRoom(title);
    client.SetNicks(title, nicks);
    state.RoomTitle = title;
    state.RoomAttached = true;
    return title;
  }

  // Commands are posted: a marker posted after the call shows that every command of the call has arrived.
  std::vector<fakeclient::CommandRecord> CommandsBeforeMarker() {
    // Messages posted by one thread to one window keep their order, so once the marker is recorded
    // the earlier commands are too. They are recorded in another process, hence the polling.
    PostMessageW(FindWindowW(bridge::kOlderRoomWindowClass, state.RoomTitle.c_str()), WM_COMMAND, bridge::CmdHand, 0);
    std::vector<fakeclient::CommandRecord> commands;
    for (int attempt = 0; attempt < 500; ++attempt) {
      commands = client.Commands();
      if (!commands.empty() && commands.back().id == bridge::CmdHand) break;
      PumpAndSleep();
    }
    EXPECT_FALSE(commands.empty());
    if (!commands.empty()) commands.pop_back();
    return commands;
  }

  static LRESULT SelectedRow(HWND list) {
    return SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED);
  }

  bridge::VbFindScratch scratch;
  const std::vector<std::wstring> words{L"first", L"Bad Word here", L"other"};
};

TEST_F(OlderLayoutTest, TheNickListIsFoundUnderTheHostNotAheadOfIt) {
  const auto title = OpenOlderRoom(L"OlderList", {L"@amir", L"نور"});
  HWND list = bridge::getNickListHwnd(state);
  ASSERT_NE(list, nullptr);
  bridge::GetListviewItem(state, list);
  EXPECT_EQ(state.RoomNicks, (std::vector<std::wstring>{L"@amir", L"نور"}));

  // A room of the current client with the same title is not the older room.
  client.CloseRoom(title);
  client.OpenRoom(title);
  EXPECT_EQ(bridge::getNickListHwnd(state), nullptr);
  state.RoomTitle.clear();
  EXPECT_EQ(bridge::getNickListHwnd(state), nullptr);
}

TEST_F(OlderLayoutTest, AnEmptyTextMakesTheSendersRowTheTarget) {
  OpenOlderRoom(L"OlderTarget", {L"amir", L"@omar", L"john"});
  state.RoomNicks = {L"stale"};
  // The value passed in is overwritten: start comes back as the sender's row. The sender "omar" is
  // found at row 1 although the list shows "@omar", and TargetNick holds the same number as text.
  int start = -3;
  EXPECT_FALSE(bridge::vbFind(state, words, L"omar", scratch, L"", start));
  EXPECT_EQ(start, 1);
  EXPECT_EQ(state.RoomNicks, (std::vector<std::wstring>{L"amir", L"@omar", L"john"}));
  EXPECT_EQ(state.TargetNick, L"1");
  EXPECT_EQ(state.roomNicksSelection, 1);

  EXPECT_FALSE(bridge::vbFind(state, words, L"nobody", scratch, L"", start));
  EXPECT_EQ(state.TargetNick, L"");
}

TEST_F(OlderLayoutTest, AWordFoundRedDotsTheSenderSelectedInTheClient) {
  const auto title = OpenOlderRoom(L"OlderRedDot", {L"amir", L"@omar", L"john"});
  int start = 0;
  bridge::vbFind(state, words, L"omar", scratch, L"", start);
  scratch.secondList = {L"a", L"b", L"c", L"d"};
  scratch.text = L"before";

  // The first call left a row number in start, so it is set again. From -1 the search covers the
  // whole word list: "bAD wOrd" is found inside words[1], "Bad Word here", whatever the case of
  // the letters.
  start = -1;
  EXPECT_TRUE(bridge::vbFind(state, words, L"omar", scratch, L"bAD wOrd", start));
  const auto commands = CommandsBeforeMarker();
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].id, bridge::CmdRedDotUser);
  EXPECT_EQ(commands[0].target, title);
  EXPECT_EQ(commands[0].selectedNick, L"@omar");
  // Every row gone through empties RoomNicks and drops the scratch list's first row; the scratch text
  // ends empty.
  EXPECT_TRUE(state.RoomNicks.empty());
  EXPECT_EQ(scratch.secondList, (std::vector<std::wstring>{L"d"}));
  EXPECT_EQ(scratch.text, L"");
}

TEST_F(OlderLayoutTest, NoRedDotUnlessTheRowStillShowsTheSender) {
  struct Case {
    const wchar_t* name;
    std::vector<std::wstring> nicksAfterRead;  // the client's list when the word is found
    const wchar_t* text;
    int start;
    bool found;
  };
  const Case cases[] = {
      {L"OlderLeft", {L"amir", L"john"}, L"bad", 0, true},             // the sender left: row 1 is john now
      {L"OlderNoHit", {L"amir", L"@omar", L"john"}, L"missing", 0, false},
      {L"OlderPastHit", {L"amir", L"@omar", L"john"}, L"bad", 2, false},  // the hit is before start
  };
  for (const Case& c : cases) {
    OpenOlderRoom(c.name, {L"amir", L"@omar", L"john"});
    int start = 0;
    // This call writes the sender's row into start, so the case's own start can only be set after
    // it. In the last case start 2 leaves just "other" to search, and the "Bad" of words[1] is not
    // reached.
    bridge::vbFind(state, words, L"omar", scratch, L"", start);
    client.SetNicks(state.RoomTitle, c.nicksAfterRead);
    start = c.start;
    EXPECT_EQ(bridge::vbFind(state, words, L"omar", scratch, c.text, start), c.found) << c.name;
    EXPECT_TRUE(CommandsBeforeMarker().empty()) << c.name;
    EXPECT_EQ(SelectedRow(bridge::getNickListHwnd(state)), -1) << c.name;
    client.ClearRecords();
  }
}

// The return value tells that the word was found, not that a command was sent: it is true here
// without a red dot.
TEST_F(OlderLayoutTest, NoRedDotForASenderThatIsNotInTheList) {
  OpenOlderRoom(L"OlderStranger", {L"amir", L"john"});
  int start = 0;
  bridge::vbFind(state, words, L"stranger", scratch, L"", start);
  EXPECT_TRUE(bridge::vbFind(state, words, L"stranger", scratch, L"word", start));
  EXPECT_TRUE(CommandsBeforeMarker().empty());
}

}  // namespace
