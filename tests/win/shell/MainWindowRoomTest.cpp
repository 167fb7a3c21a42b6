// The main window against the chat-client stand-in in its own process: the room chooser, attaching with the
// signature, the room buttons and the mirrored nick list.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bridge/client/ClientCommandIds.h"
#include "bridge/client/ClientTexts.h"
#include "channel/ChannelProtocol.h"
#include "channel/FakeClientProcess.h"
#include "shell/MainWindowBuild.h"
#include "settings/MemorySettingsStore.h"
#include "support/controls/RoomSectionControls.h"

namespace shell {
namespace {

// The folder stays between runs: CreateDirectoryW fails when it already exists, and that result is
// not looked at.
std::wstring EmptyProgramFolder() {
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  std::wstring folder = std::wstring(temp) + L"tovimo-form1-room";
  CreateDirectoryW(folder.c_str(), nullptr);
  return folder;
}

// One round of the waits below: empties this thread's message queue, then gives the client's
// process 20 ms to work.
void PumpAndSleep() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  Sleep(20);
}

// Only ever sets the flag to true and lets the enumeration run on, so the caller must start it at
// false.
BOOL CALLBACK FindShownDialog(HWND window, LPARAM found) {
  wchar_t name[16] = {};
  GetClassNameW(window, name, 16);
  if (IsWindowVisible(window) && std::wstring(name) == L"#32770") *reinterpret_cast<bool*>(found) = true;
  return TRUE;
}

// One client process serves the whole suite, while each test builds its own main window. What a
// test leaves in the client, its rooms and records, is therefore cleared in TearDown, or the next
// test would find it.
class MainWindowRoomTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { client_ = std::make_unique<fakeclient::FakeClientProcess>(); }
  static void TearDownTestSuite() { client_.reset(); }

  void SetUp() override {
    ASSERT_TRUE(client_->running()) << "the stand-in did not start: " << client_->whyNotRunning();
  }

  void TearDown() override {
    // There is no window when the test ended before Start built one.
    if (form) {
      form->form().Close();
      form.reset();
    }
    for (const auto& title : opened_) client.CloseRoom(title);
    client.ClearRecords();
  }

  // "<name> <process id> Voice Room" (or Text Group): rooms no other test process lists.
  std::wstring OpenRoom(const std::wstring& name, const wchar_t* suffix = bridge::kVoiceRoomSuffix) {
    // The title is kept in opened_ so that TearDown closes the room even when the test stops at a
    // failed assertion.
    std::wstring title = name + L" " + std::to_wstring(GetCurrentProcessId()) + suffix;
    client.OpenRoom(title);
    opened_.push_back(title);
    return title;
  }

  void Start() {
    form = BuildMainWindow({.store = store,
                            .programFolder = EmptyProgramFolder(),
                            .trayNotify = [](DWORD, NOTIFYICONDATAW*) { return TRUE; },
                            .endsProgram = false});
    ASSERT_TRUE(form);
    // A notice left open would be found by the test that expects no dialog on this thread.
    CloseDatabaseNotice();
    // The handler already set is copied into the new one before it is replaced, so the count is
    // added and the window's own reaction to attaching still runs.
    auto& hook = form->roomControls.onRoomAttachedChanged;
    hook = [this, bot = hook] {
      ++attachedChanges;
      if (bot) bot();
    };
  }

  // The program folder holds no database: the start-up says so, and the person closes the notice once the window
  // has run its first events.
  void CloseDatabaseNotice() {
    PumpAndSleep();
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM) CALLBACK -> BOOL {
          bool shown = false;
          // Used here as a check on a single window: the flag gives the answer, and the callback's
          // own result is ignored.
          FindShownDialog(window, reinterpret_cast<LPARAM>(&shown));
          // The same message a click on the OK button sends to its dialog.
          if (shown) SendMessageW(window, WM_COMMAND, IDOK, 0);
          return TRUE;
        },
        0);
  }

  // Chooses the room as the user's click in the chooser does, then forgets the signature's post.
  void Attach(const std::wstring& title) {
    // Setting the text is enough to choose the room, which the next line confirms. Without the
    // clearing after it, the signature would count as a post in tests that expect none.
    form->RoomChooser.SetText(title);
    ASSERT_EQ(form->fields().room.RoomTitle, title);
    client.ClearRecords();
  }

  std::vector<std::wstring> ChooserEntries() {
    std::vector<std::wstring> entries;
    for (int i = 0; i < form->RoomChooser.Count(); ++i) entries.push_back(form->RoomChooser.Item(i));
    return entries;
  }

  // Commands are posted: wait until the stand-in has handled count of them.
  std::vector<fakeclient::CommandRecord> WaitForCommands(std::size_t count) {
    std::vector<fakeclient::CommandRecord> commands;
    // Gives up after 500 rounds of at least 20 ms, some 10 s, and returns what has come so far;
    // callers must check the size themselves.
    for (int attempt = 0; attempt < 500; ++attempt) {
      commands = client.Commands();
      if (commands.size() >= count) break;
      PumpAndSleep();
    }
    return commands;
  }

  // Lets anything still queued arrive before records are read as empty.
  std::vector<fakeclient::CommandRecord> SettledCommands() {
    // WaitForCommands cannot show that nothing was sent, as a count of 0 is met at once. This
    // waits ten full rounds, at least 200 ms, before reading.
    for (int i = 0; i < 10; ++i) PumpAndSleep();
    return client.Commands();
  }

  // Bound when a test's object is constructed, which comes after SetUpTestSuite has made the
  // process.
  fakeclient::FakeClientProcess& client = *client_;
  settings::MemorySettingsStore store;
  std::unique_ptr<MainWindow> form;
  support::RoomSectionControls controls() { return support::RoomSectionControls{form->roomControls}; }
  int attachedChanges = 0;

 private:
  static inline std::unique_ptr<fakeclient::FakeClientProcess> client_;
  std::vector<std::wstring> opened_;
};

TEST_F(MainWindowRoomTest, BothOpenRoomsAreListedAndChoosingOnePostsTheColouredSignatureThere) {
  // Both rooms are opened before the window is built, because its start-up fills the chooser; this
  // test never refreshes it.
  const auto voice = OpenRoom(L"Listed");
  const auto text = OpenRoom(L"Listed", bridge::kTextGroupSuffix);
  Start();
  const auto entries = ChooserEntries();
  // Looks for the two titles instead of comparing the whole list, which may hold rooms of other
  // processes.
  EXPECT_NE(std::find(entries.begin(), entries.end(), voice), entries.end());
  EXPECT_NE(std::find(entries.begin(), entries.end(), text), entries.end());
  EXPECT_EQ(form->RoomChooser.SelectedIndex(), -1);
  EXPECT_FALSE(form->fields().room.RoomAttached);
  EXPECT_TRUE(client.Posts().empty());

  form->RoomChooser.SetText(text);
  EXPECT_EQ(form->fields().room.RoomTitle, text);
  EXPECT_TRUE(form->fields().room.RoomAttached);
  EXPECT_EQ(attachedChanges, 1);

  // Read without waiting, unlike commands: the signature is already recorded when SetText returns.
  const auto posts = client.Posts();
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].room, text);
  const std::wstring signature = bridge::kSignatureText;
  EXPECT_EQ(posts[0].text, signature);
  const int word = static_cast<int>(signature.find(bridge::kSignatureRedWord));
  const int end = static_cast<int>(signature.size());
  struct Span {
    int start, length;
    long colour;
  };
  // The runs join without gaps: 0+12=12, 12+1=13, 13+6=19, 19+57=76. From there the red word's
  // place is looked up in the text, and the last run reaches to its end. Colours are in COLORREF
  // order, so 255 is red, 0x8000 green and 0xFF0000 blue.
  const Span expected[] = {{0, 12, 255},       {12, 1, -1},     {13, 6, 0x8000},
                           {19, 57, 0xFF0000}, {76, word - 76, -1}, {word, 18, 255},
                           {word + 18, end - word - 18, -1}};
  // Must stop the test on a mismatch, as the loop indexes the runs by the expected count.
  ASSERT_EQ(posts[0].runs.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(posts[0].runs[i].start, expected[i].start) << i;
    EXPECT_EQ(posts[0].runs[i].length, expected[i].length) << i;
    EXPECT_EQ(posts[0].runs[i].colour, expected[i].colour) << i;
  }
}

TEST_F(MainWindowRoomTest, EachRoomButtonSendsItsCommandToItsWindowWithTheRightRow) {
  const auto title = OpenRoom(L"Buttons");
  client.SetNicks(title, {L"@amir", L"john"});
  Start();
  Attach(title);
  struct Case {
    std::function<void()> click;
    unsigned id;
    std::wstring target, selectedNick;
  };
  const std::wstring main = fakeclient::kMainWindowTarget;
  // Kick and red-dot go to the room with its top nick selected, the status commands go to the
  // client's main window with no nick, and the visitors toggle keeps the row that was selected.
  const Case cases[] = {
      {[&] { controls().RoomButtons[0].Click(); }, bridge::CmdKickUser, title, L"@amir"},
      {[&] { controls().RoomButtons[1].Click(); }, bridge::CmdRedDotUser, title, L"@amir"},
      {[&] { controls().RoomButtons[2].Click(); }, bridge::CmdStatusDoNotDisturb, main, L""},
      {[&] { controls().RoomButtons[3].Click(); }, bridge::CmdStatusAway, main, L""},
      {[&] { controls().RoomButtons[16].Click(); }, bridge::CmdStatusOnline, main, L""},
      {[&] { controls().ToggleVisitorsButton.Click(); }, bridge::CmdToggleVisitors, title, L"john"},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // Row 1, john, is selected anew for each case. Kick and red-dot must then move to the top row,
    // @amir, and the toggle must leave john; starting on row 0 would hide the difference.
    client.SelectNick(title, 1);
    client.ClearRecords();
    cases[i].click();
    const auto commands = WaitForCommands(1);
    ASSERT_EQ(commands.size(), 1u) << i;
    EXPECT_EQ(commands[0].id, cases[i].id) << i;
    EXPECT_EQ(commands[0].target, cases[i].target) << i;
    EXPECT_EQ(commands[0].selectedNick, cases[i].selectedNick) << i;
  }
  // The top-nick buttons read the nick list into RoomNicks, which the main window's list box shows.
  ASSERT_EQ(controls().RoomNicks.Count(), 2);
  EXPECT_EQ(controls().RoomNicks.Item(0), L"@amir");
  EXPECT_EQ(controls().RoomNicks.Item(1), L"john");
  EXPECT_TRUE(client.Posts().empty());
}

TEST_F(MainWindowRoomTest, TargetNickFollowsTheNickListsSelectionBothWays) {
  const auto title = OpenRoom(L"Nicks");
  client.SetNicks(title, {L"@amir", L"john"});
  Start();
  Attach(title);
  auto& state = form->fields().room;
  auto& list = controls().RoomNicks;
  // This click is what reads the client's nicks into the list; before it there is no row to
  // select.
  controls().RoomButtons[1].Click();
  WaitForCommands(1);

  list.SetSelectedIndex(1);
  EXPECT_EQ(state.TargetNick, L"john");
  list.SetSelectedIndex(0);
  // The list shows @amir, but the target nick comes without the leading @; john above has none to
  // lose.
  EXPECT_EQ(state.TargetNick, L"amir");
  // The other direction: a change made through the room state moves the list box's selection, and
  // clearing the state empties it.
  bridge::ChooseRoomNick(state, 1);
  EXPECT_EQ(list.SelectedIndex(), 1);
  bridge::ClearRoomNicks(state);
  EXPECT_EQ(list.Count(), 0);
}

TEST_F(MainWindowRoomTest, WithNoRoomChosenNothingIsSentOrShown) {
  Start();
  controls().RoomButtons[0].Click();
  controls().RoomButtons[1].Click();
  controls().ToggleVisitorsButton.Click();
  // All three buttons need a room, so none may send a command, whether to a room or to the
  // client's main window.
  EXPECT_TRUE(SettledCommands().empty());
  EXPECT_TRUE(client.Posts().empty());
  EXPECT_FALSE(form->fields().room.RoomAttached);
  EXPECT_EQ(controls().RoomNicks.Count(), 0);
  bool dialogShown = false;
  EnumThreadWindows(GetCurrentThreadId(), &FindShownDialog, reinterpret_cast<LPARAM>(&dialogShown));
  EXPECT_FALSE(dialogShown);
}

TEST_F(MainWindowRoomTest, RefreshingTheRoomListDropsTheChosenRoomAndPostsStop) {
  const auto title = OpenRoom(L"Refresh");
  Start();
  Attach(title);
  controls().RefreshRoomsButton.Click();
  EXPECT_EQ(form->fields().room.RoomTitle, L"");
  // The flag stays true although the title is now empty, so RoomAttached alone does not tell that
  // a room is chosen.
  EXPECT_TRUE(form->fields().room.RoomAttached);
  EXPECT_EQ(form->RoomChooser.SelectedIndex(), -1);
  // With the title gone the toggle has no room to go to, even though the room itself is still open
  // in the client.
  controls().ToggleVisitorsButton.Click();
  EXPECT_TRUE(SettledCommands().empty());
  EXPECT_TRUE(client.Posts().empty());
}

}  // namespace
}  // namespace shell
