#include "bridge/client/PostToRoom.h"

#include <optional>
#include <string>
#include <vector>

#include "../ui/ClipboardContents.h"
#include "support/StandInFixture.h"

namespace {

// The colour table's first entry is empty, so \cf1 means the red one, which the posted run reports
// as 255. The closing \par does not show in the posted text, which is just "salam".
constexpr wchar_t kRtf[] = L"{\\rtf1\\ansi{\\colortbl ;\\red255\\green0\\blue0;}\\cf1 salam\\par}";

using PostToRoomTest = StandInTest;

TEST_F(PostToRoomTest, APostIntoAnEmptyBoxReachesTheRoomAndLeavesTheBoxEmpty) {
  const auto title = OpenAttachedRoom(L"Post");
  EXPECT_TRUE(bridge::PostToRoom(state, title, kRtf));
  const auto posts = client.Posts();
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].room, title);
  EXPECT_EQ(posts[0].rtf.rfind(L"{\\rtf", 0), 0u);
  EXPECT_FALSE(posts[0].byUser);
  EXPECT_EQ(posts[0].text, L"salam");
  ASSERT_FALSE(posts[0].runs.empty());
  EXPECT_EQ(posts[0].runs[0].colour, 255);
  const auto input = client.InputState(title);
  EXPECT_EQ(input.text, L"");
  EXPECT_TRUE(input.enabled);
}

TEST_F(PostToRoomTest, APendingDraftComesBackWithItsCaretAndTheBoxEnabled) {
  const auto title = OpenAttachedRoom(L"Draft");
  // Equal ends mean a bare caret, here between b and c. It is not at the end, 3, so a draft put
  // back without its caret would be noticed.
  client.TypeDraft(title, L"abc", 2, 2);
  EXPECT_TRUE(bridge::PostToRoom(state, title, kRtf));
  const auto posts = client.Posts();
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].text, L"salam");
  const auto input = client.InputState(title);
  EXPECT_EQ(input.text, L"abc");
  EXPECT_EQ(input.selectionStart, 2);
  EXPECT_EQ(input.selectionEnd, 2);
  EXPECT_TRUE(input.enabled);
}

// The post is reported with the box's text as the post found it and as it left it: the user's sends are known by
// the box's text, which a post cuts and puts back.
TEST_F(PostToRoomTest, APostIsReportedWithTheDraftItFoundAndTheBoxItLeft) {
  const auto title = OpenAttachedRoom(L"Reported");
  struct Reported {
    std::wstring shown;
    bridge::PostOrigin origin;
    bridge::InputBoxAroundPost box;
  };
  std::vector<Reported> reported;
  // The text arrives as a view and the box as a reference, so both are copied to be compared after
  // the call has returned.
  state.onPosted = [&](std::wstring_view shown, bridge::PostOrigin origin, const bridge::InputBoxAroundPost& box) {
    reported.push_back({std::wstring(shown), origin, box});
  };
  client.TypeDraft(title, L"abc", 3, 3);
  EXPECT_TRUE(bridge::PostToRoom(state, title, kRtf, bridge::PostOrigin::Typed));
  client.TypeDraft(title, L"", 0, 0);
  // No origin is passed here and the report says Program, so a caller posting what the user typed
  // has to pass Typed itself.
  EXPECT_TRUE(bridge::PostToRoom(state, title, kRtf));
  ASSERT_EQ(reported.size(), 2u);
  EXPECT_EQ(reported[0].shown, L"salam");
  EXPECT_EQ(reported[0].origin, bridge::PostOrigin::Typed);
  EXPECT_EQ(reported[0].box.draftBefore, L"abc");
  EXPECT_EQ(reported[0].box.boxAfter, std::optional<std::wstring>(L"abc"));
  EXPECT_EQ(reported[1].origin, bridge::PostOrigin::Program);
  EXPECT_EQ(reported[1].box.draftBefore, L"");
  // An optional holding an empty string does not equal an empty optional, so the report must carry
  // the box's text even when there is none in it.
  EXPECT_EQ(reported[1].box.boxAfter, std::optional<std::wstring>(L""));
}

TEST_F(PostToRoomTest, TheDraftPassesThroughTheClipboardAndWhatTheUserCopiedComesBack) {
  const auto title = OpenAttachedRoom(L"Clipboard");
  const HWND owner = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  const auto picture = SmallPicture();
  ASSERT_TRUE(CopyTextAndPicture(owner, L"copied by the user", picture));
  client.TypeDraft(title, L"abc", 1, 2);
  EXPECT_TRUE(bridge::PostToRoom(state, title, kRtf));
  EXPECT_EQ(client.InputState(title).text, L"abc");
  EXPECT_EQ(ClipboardText(), L"copied by the user");
  EXPECT_EQ(ClipboardPicture(picture.size()), picture);
  DestroyWindow(owner);
}

TEST_F(PostToRoomTest, ThePostGoesToTheRoomTheChooserShows) {
  const auto attached = OpenAttachedRoom(L"Attached");
  const auto shown = RoomTitle(L"Shown");
  client.OpenRoom(shown);
  // The state stays attached to the other room; the title passed in decides where the post goes.
  EXPECT_TRUE(bridge::PostToRoom(state, shown, kRtf));
  const auto posts = client.Posts();
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].room, shown);
  EXPECT_NE(client.History(shown).find(L"salam"), std::wstring::npos);
  EXPECT_EQ(client.History(attached), L"");
}

TEST_F(PostToRoomTest, BothRoomLayoutsAreFound) {
  for (bool container : {false, true}) {
    const auto title = OpenAttachedRoom(container ? L"Container" : L"Plain", container);
    EXPECT_TRUE(bridge::PostToRoom(state, title, kRtf)) << container;
  }
  EXPECT_EQ(client.Posts().size(), 2u);
}

TEST_F(PostToRoomTest, NothingIsSentWithoutAnAttachedRoomOrAnOpenRoom) {
  const auto title = OpenAttachedRoom(L"Gate");
  client.TypeDraft(title, L"typing", 1, 3);
  bridge::RoomState noRoom;
  bridge::RoomState detached = state;
  // This copy keeps its room title, so the flag alone must stop the post. The third call below has
  // the flag set but names a room with no window.
  detached.RoomAttached = false;
  EXPECT_FALSE(bridge::PostToRoom(noRoom, title, kRtf));
  EXPECT_FALSE(bridge::PostToRoom(detached, title, kRtf));
  EXPECT_FALSE(bridge::PostToRoom(state, RoomTitle(L"Closed"), kRtf));
  EXPECT_TRUE(client.Posts().empty());
  const auto input = client.InputState(title);
  EXPECT_EQ(input.text, L"typing");
  EXPECT_EQ(input.selectionStart, 1);
  EXPECT_EQ(input.selectionEnd, 3);
}

}  // namespace
