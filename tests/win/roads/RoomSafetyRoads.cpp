// The room is hostile: a stranger's line, a stranger's nick and the program's own posts read back never
// drive the user's commands, and no client command reaches a nick that did nothing.
#include <string>
#include <vector>

#include "BotTabRoad.h"
#include "bot/BotTexts.h"
#include "bridge/client/ClientCommandIds.h"
#include "shell/ShellTexts.h"
#include "support/controls/BotPanelControls.h"

namespace roads {
namespace {

using fakeclient::CommandRecord;
using fakeclient::PostRecord;

class RoomSafetyRoads : public BotTabRoad {
 protected:
  tovimo::ui::ListBox& roomNicks() { return roomSection().RoomNicks; }
  // Adds (or deletes) a bot list entry as the person does: types it into the list's box and clicks.
  void EditList(tovimo::ui::TextBox& box, int button, const std::wstring& value) {
    TypeOver(box, value);
    Click(bot().BotListButtons[button]);
  }
};

TEST_F(RoomSafetyRoads, AStrangersFakeJoinLineAndARealJoinOfAMarkedNickGetTheWelcomeOnly) {
  StartOnBotTab(L"Echo");
  ASSERT_FALSE(HasFatalFailure());
  ChooseTab(bot().CannedTextPages, bot::kWelcomePage);
  Type(bot().WelcomeTemplate, L"أهلا وسهلا يا %u في غرفة %r");
  Check(bot().WelcomeEnabled);

  client.AddLine(room, L"evil: x: jn 3 16 has joined the room");
  Settle();
  EXPECT_TRUE(client.Posts().empty()) << "a stranger's message is no join, and no welcome echo is a command";

  for (const wchar_t* nick : {L"#x", L"&x", L"%x"}) {
    client.ClearRecords();
    client.AddJoin(room, nick);
    WaitForPosts(1);
    Settle();
    const std::vector<PostRecord> posts = client.Posts();
    ASSERT_EQ(posts.size(), 1u) << "the welcome of " << testing::PrintToString(std::wstring(nick)) << " and nothing else";
    EXPECT_NE(posts[0].text.find(nick), std::wstring::npos);
  }
}

TEST_F(RoomSafetyRoads, TheUsersButtonsReachAnOperatorsRowAndNeverAnAbsentNick) {
  StartOnBotTab(L"Buttons");
  ASSERT_FALSE(HasFatalFailure());
  SetNicks({L"@Op", L"user7"});
  ASSERT_FALSE(HasFatalFailure());
  client.SelectNick(room, 1);
  Choose(roomNicks(), L"@Op");
  Click(bot().BotButtons[11]);
  std::vector<CommandRecord> commands = WaitForCommands(1);
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].id, bridge::CmdRedDotUser);
  EXPECT_EQ(commands[0].selectedNick, L"@Op");

  // user7 leaves after the person chose him: neither button reaches whoever the client has selected.
  client.ClearRecords();
  Choose(roomNicks(), L"user7");
  SetNicks({L"@Op"});
  ASSERT_FALSE(HasFatalFailure());
  client.SelectNick(room, 0);
  Click(bot().BotButtons[11]);
  Click(bot().BotButtons[10]);
  Settle();
  EXPECT_TRUE(client.Commands().empty());
}

// "a@b" and "ab" are two users, as "Adm@in1" and "Admin1" are: a forbidden word reaches the row of the nick
// that wrote it, never its twin's.
TEST_F(RoomSafetyRoads, AForbiddenWordFromANickWithAnAtInsideReachesThatNicksRowNotItsTwins) {
  StartOnBotTab(L"AtTwins");
  ASSERT_FALSE(HasFatalFailure());
  EditList(bot().ForbiddenWordBox, 6, L"safetyword");
  Check(bot().ForbiddenWordSanction);
  SetNicks({L"ab", L"a@b", L"Admin1", L"Adm@in1"});
  ASSERT_FALSE(HasFatalFailure());
  for (const wchar_t* nick : {L"a@b", L"Adm@in1"}) {
    client.ClearRecords();
    client.AddLine(room, nick + std::wstring(L": safetyword from ") + nick);
    WaitForCommands(1);
    Settle();
    const std::vector<CommandRecord> commands = client.Commands();
    ASSERT_EQ(commands.size(), 1u) << testing::PrintToString(std::wstring(nick));
    EXPECT_EQ(commands[0].selectedNick, nick);
    // A kick reads the list again; the next line meets both twins in it.
    SetNicks({L"ab", L"a@b", L"Admin1", L"Adm@in1"});
    ASSERT_FALSE(HasFatalFailure());
  }
  EditList(bot().ForbiddenWordBox, 7, L"safetyword");
}

// The red dot leaves its target a nick: a second click dots the same user again, not a user named as the row
// number of the first.
TEST_F(RoomSafetyRoads, TheRedDotTwiceReachesTheSameUserWhenAUserIsNamedAsItsRowNumber) {
  StartOnBotTab(L"RowNamed");
  ASSERT_FALSE(HasFatalFailure());
  SetNicks({L"3", L"amir", L"john", L"omar"});
  ASSERT_FALSE(HasFatalFailure());
  Choose(roomNicks(), L"omar");
  Click(bot().BotButtons[11]);
  WaitForCommands(1);
  Click(bot().BotButtons[11]);
  WaitForCommands(2);
  Settle();
  const std::vector<CommandRecord> commands = client.Commands();
  ASSERT_EQ(commands.size(), 2u);
  for (const CommandRecord& command : commands) {
    EXPECT_EQ(command.id, bridge::CmdRedDotUser);
    EXPECT_EQ(command.selectedNick, L"omar");
  }
}

TEST_F(RoomSafetyRoads, ABlankBeforeTheColonSparesAFriendAndTheUserNotAStranger) {
  StartOnBotTab(L"Blank");
  ASSERT_FALSE(HasFatalFailure());
  EditList(bot().FriendNickBox, 4, L"Safe_Friend");
  EditList(bot().ForbiddenWordBox, 6, L"safetyword");
  Check(bot().ForbiddenWordSanction);
  SetNicks({L"safe_friend", main().fields().room.OwnNick, L"Intruder"});
  ASSERT_FALSE(HasFatalFailure());

  client.AddLine(room, L"safe_friend : safetyword");
  client.AddLine(room, main().fields().room.OwnNick + L" : safetyword too");
  Settle();
  EXPECT_TRUE(client.Commands().empty()) << "a friend or the user sanctioned";

  client.AddLine(room, L"Intruder : safetyword again");
  WaitForCommands(1);
  Settle();
  const std::vector<CommandRecord> commands = client.Commands();
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].selectedNick, L"Intruder");

  EditList(bot().FriendNickBox, 5, L"Safe_Friend");
  EditList(bot().ForbiddenWordBox, 7, L"safetyword");
}

// An untitled top-level window of this process that counts the microphone commands it receives.
int micCommands = 0;
LRESULT CALLBACK UntitledProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && LOWORD(wParam) == bridge::CmdMic) ++micCommands;
  return DefWindowProcW(window, message, wParam, lParam);
}

TEST_F(RoomSafetyRoads, BeforeARoomIsChosenTheMicrophoneButtonPostsNowhere) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = UntitledProc;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = L"RoomSafetyUntitled";
  RegisterClassW(&windowClass);
  Start();
  ASSERT_FALSE(HasFatalFailure());
  HWND untitled = CreateWindowExW(WS_EX_TOPMOST, windowClass.lpszClassName, L"", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10,
                                  nullptr, nullptr, windowClass.hInstance, nullptr);
  ASSERT_TRUE(untitled);
  ASSERT_EQ(FindWindowW(nullptr, L""), untitled) << "the untitled window a stray command would reach";
  micCommands = 0;
  Click(bot().BotButtons[42]);
  Pump(100);
  EXPECT_EQ(micCommands, 0);
  EXPECT_TRUE(client.Commands().empty());
  DestroyWindow(untitled);
}

TEST_F(RoomSafetyRoads, AListedJoinerIsKickedOnceWhenTheNickListShowsHimLate) {
  StartOnBotTab(L"Late");
  ASSERT_FALSE(HasFatalFailure());
  EditList(bot().AutoKickNickBox, 2, L"late_joiner");
  Check(bot().AutoSanctionEnabled);
  SetNicks({L"someone"});
  ASSERT_FALSE(HasFatalFailure());
  client.SelectNick(room, 0);

  client.AddJoin(room, L"late_joiner");
  for (int i = 0; i < 3; ++i) Pump(400);
  EXPECT_TRUE(client.Commands().empty()) << "no command while the nick is no row of the list";
  SetNicks({L"someone", L"late_joiner"});
  ASSERT_FALSE(HasFatalFailure());
  WaitForCommands(1);
  Settle();
  const std::vector<CommandRecord> commands = client.Commands();
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].id, bridge::CmdKickUser);
  EXPECT_EQ(commands[0].selectedNick, L"late_joiner");

  EditList(bot().AutoKickNickBox, 3, L"late_joiner");
}

}  // namespace
}  // namespace roads
