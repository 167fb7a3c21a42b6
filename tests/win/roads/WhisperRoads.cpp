// Whispers in the room: a whisper drives the bot only from the nick its header names, read whole however
// its message wraps in the client's history and whatever its paragraphs say.
#include <string>
#include <vector>

#include "BotTabRoad.h"
#include "bridge/client/RoomLines.h"
#include "support/controls/QuranPanelControls.h"

namespace roads {
namespace {

class WhisperRoads : public BotTabRoad {
 protected:
  std::wstring QuranSearchWord() { return support::QuranPanelControls(main().quranPanel).QuranSearchWord.Text(); }
  // How many characters of text the first display line of the room's history holds, in a room of its own.
  int FirstDisplayLineLength(const std::wstring& text) {
    const std::wstring probe = OpenRoom(L"WrapProbe");
    client.AddLine(probe, text);
    HWND box = bridge::FindRoomHistory(probe);
    return static_cast<int>(SendMessageW(box, EM_LINEINDEX, 1, 0));
  }
};

// After the user's own line, a stranger's whisper whose message wraps so that its last display line is the
// Qur'an search alone.
TEST_F(WhisperRoads, AStrangersWrappedWhisperAfterTheUsersLinePostsNothing) {
  std::wstring message = L"evil: مرحبا بكم";
  while (message.size() < 300) message += L" x";
  const int wrapAt = FirstDisplayLineLength(message);
  ASSERT_GT(wrapAt, 0);
  message = message.substr(0, wrapAt) + L"&الله";

  StartOnBotTab(L"Wrapped");
  ASSERT_FALSE(HasFatalFailure());
  const std::wstring searchBefore = QuranSearchWord();
  client.AddLine(room, own + L": سلام عليكم");
  Settle();
  client.AddWhisper(room, L"evil", message);
  Settle();
  EXPECT_TRUE(client.Posts().empty()) << "a stranger's whisper ran the user's search";
  EXPECT_EQ(QuranSearchWord(), searchBefore);
}

TEST_F(WhisperRoads, AWhisperUnderAHeaderThatNamesNobodyPostsNothing) {
  StartOnBotTab(L"Nobody");
  ASSERT_FALSE(HasFatalFailure());
  const std::wstring searchBefore = QuranSearchWord();
  client.AddLine(room, own + L": hello");
  Settle();
  client.AddWhisperBlock(room, L"(private)", L"&الله");
  Settle();
  EXPECT_TRUE(client.Posts().empty());
  EXPECT_EQ(QuranSearchWord(), searchBefore);
}

TEST_F(WhisperRoads, TheUsersOwnShortWhisperStillAsksForAVerse) {
  StartOnBotTab(L"OwnWhisper");
  ASSERT_FALSE(HasFatalFailure());
  client.AddWhisper(room, own, L"البقرة2");
  WaitForPosts(1);
  Settle();
  const std::vector<fakeclient::PostRecord> posts = client.Posts();
  ASSERT_EQ(posts.size(), 1u) << "the verse, once";
  EXPECT_NE(posts[0].text.find(L"البقرة"), std::wstring::npos) << testing::PrintToString(posts[0].text);
}

}  // namespace
}  // namespace roads
