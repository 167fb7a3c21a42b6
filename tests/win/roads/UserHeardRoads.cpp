// The user is heard whatever strangers write: he types his request into the client's input box and presses Enter,
// as he does in the client, and the program answers it once, after he has cleared the history and a stranger has
// written first, and with a stranger's line right after his own that poses as another line of his. A clipboard
// another program sets as he sends takes nothing from him; his own cut of his draft sends nothing.
#include <string>
#include <vector>

#include "../ui/ClipboardContents.h"
#include "BotTabRoad.h"
#include "bridge/client/ClientWindows.h"
#include "bridge/client/ClipboardOwner.h"

namespace roads {
namespace {

using fakeclient::PostRecord;

constexpr wchar_t kStranger[] = L"evil";
constexpr wchar_t kSura[] = L"البقرة";

class UserHeardRoads : public BotTabRoad {
 protected:
  // The user types text into the client's input box; he takes longer than the bot's 50 ms between two notes of
  // the box, which a loaded machine may run late, so the note is also taken here.
  void TypeInClient(const std::wstring& text) {
    const int end = static_cast<int>(text.size());
    client.TypeDraft(room, text, end, end);
    Pump(150);
    bot().RoomHistoryWatch.Tick();
  }
  // The program's posts since the records were cleared, once the user's send and at least one more have come:
  // not the user's own sends.
  std::vector<PostRecord> ProgramPostsAfterSend() {
    WaitForPosts(2);
    Settle();
    std::vector<PostRecord> posts;
    for (const PostRecord& post : client.Posts())
      if (!post.byUser) posts.push_back(post);
    return posts;
  }
  // The one post is the verse asked for.
  static void ExpectVerse(const std::vector<PostRecord>& posts, int verse, const std::string& after) {
    ASSERT_EQ(posts.size(), 1u) << "the request after " << after;
    EXPECT_NE(posts[0].text.find(L"سورة " + std::wstring(kSura) + L":" + std::to_wstring(verse) + L"]"),
              std::wstring::npos)
        << after << ": " << testing::PrintToString(posts[0].text);
  }
};

TEST_F(UserHeardRoads, AfterTheUsersClearAStrangerWritesFirstAndTheUsersNextRequestIsAnsweredOnce) {
  StartOnBotTab(L"Cleared");
  ASSERT_FALSE(HasFatalFailure());
  const struct {
    const char* what;
    int pauseMs;  // between the clear and the stranger's line: the bot notes the box every 50 ms
  } cases[] = {{"a stranger's line a moment after the clear", 300}, {"a stranger's line at once after the clear", 0}};
  int verse = 1;
  for (const auto& c : cases) {
    for (int round = 0; round < 2; ++round, ++verse) {
      client.AddLine(room, L"user7: salam " + std::to_wstring(verse));
      Settle();
      client.ClearHistory(room);
      if (c.pauseMs > 0) Pump(c.pauseMs);
      client.AddLine(room, std::wstring(kStranger) + L": first after the clear " + std::to_wstring(verse));
      Pump(100);
      client.ClearRecords();
      TypeInClient(kSura + std::to_wstring(verse));
      client.PressEnter(room);
      ExpectVerse(ProgramPostsAfterSend(), verse, c.what);
    }
  }
}

// The stranger's line comes before the bot notes the box again: his message and the user's cannot be told apart by
// where they began, but the user's send is known from the input box, and only what he sent runs.
TEST_F(UserHeardRoads, AStrangersLineRightAfterTheUsersTypedRequestLeavesItAnsweredOnce) {
  StartOnBotTab(L"RightAfterSend");
  ASSERT_FALSE(HasFatalFailure());
  for (int verse = 2; verse <= 4; ++verse) {
    client.ClearRecords();
    TypeInClient(kSura + std::to_wstring(verse));
    client.PressEnter(room);
    client.AddLine(room, std::wstring(kStranger) + L": did you mean this?\r" + own + L": " + kSura + L"7");
    ExpectVerse(ProgramPostsAfterSend(), verse, "a stranger's line posing as the user's right after his send");
  }
}

// Another program sets the clipboard right after his Enter: his box emptied all the same was a send, and his line,
// which the client shows only after a stranger's line, in text nobody can be told to have written, is answered.
TEST_F(UserHeardRoads, AnotherProgramsClipboardAsHeSendsLeavesHisRequestAnswered) {
  StartOnBotTab(L"SharedClipboard");
  ASSERT_FALSE(HasFatalFailure());
  constexpr int kLineDelayMs = 300;
  client.SetLineDelay(room, kLineDelayMs);
  client.ClearRecords();
  TypeInClient(kSura + std::wstring(L"5"));
  client.PressEnter(room);
  ASSERT_TRUE(CopyTextAndPicture(main().hwnd(), L"نسخه برنامج آخر", SmallPicture()));
  Pump(100);
  // The program's thread stands still while the stranger's line and then his come: one read finds both.
  client.AddLine(room, std::wstring(kStranger) + L": a line before his");
  Sleep(kLineDelayMs);
  ExpectVerse(ProgramPostsAfterSend(), 5, "another program's clipboard right after his Enter");
  client.SetLineDelay(room, 0);
}

// His own cut empties the box through the client's clipboard: no send, so a stranger's copy of the cut text, which
// nobody can be told to have written, runs nothing.
TEST_F(UserHeardRoads, HisCutOfHisDraftSendsNothing) {
  StartOnBotTab(L"Cut");
  ASSERT_FALSE(HasFatalFailure());
  const std::wstring draft = kSura + std::wstring(L"6");
  TypeInClient(draft);
  client.CutDraft(room);
  ASSERT_EQ(client.InputState(room).text, L"") << "the box's own cut empties it";
  EXPECT_EQ(ClipboardText(), draft) << "and puts the draft on the clipboard";
  EXPECT_TRUE(bridge::ClipboardOwnedByProcessOf(bridge::FindRoomInputBox(bridge::FindRoomWindow(room))))
      << "set by the client's own process";
  Pump(100);
  client.ClearRecords();
  client.AddLine(room, std::wstring(kStranger) + L": ok\r" + own + L": " + draft);
  Settle();
  EXPECT_TRUE(client.Posts().empty()) << "the cut text ran as his request";
}

}  // namespace
}  // namespace roads
