// A post made while the user has a draft in the room's input box: the draft goes out of the box and back through
// the clipboard, and what the user had copied there (a text and a picture) is on the clipboard again afterwards.
#include "../ui/ClipboardContents.h"
#include "BiblePageRoad.h"

namespace roads {
namespace {

using ClipboardRoads = BiblePageRoad;

TEST_F(ClipboardRoads, AVersePostedOverADraftLeavesTheUsersTextAndPictureOnTheClipboard) {
  auto p = page();
  Choose(p.BibleBookChooser, L"التكوين");
  Choose(p.BibleChapterChooser, L"1");
  Choose(p.BibleFromVerse, L"2");
  ClickListRow(p.BibleVerseList.hwnd(), 0);

  const auto picture = SmallPicture();
  ASSERT_TRUE(CopyTextAndPicture(main().hwnd(), L"نص نسخه المستخدم", picture));
  client.TypeDraft(title, L"مسودة", 1, 3);
  Click(p.BibleButtons[8]);
  const auto posts = WaitForPosts(1);
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_NE(posts[0].text.find(L"[Gn.1.2]"), std::wstring::npos);

  const auto input = client.InputState(title);
  EXPECT_EQ(input.text, L"مسودة");
  EXPECT_EQ(input.selectionStart, 1);
  EXPECT_EQ(input.selectionEnd, 3);
  EXPECT_EQ(ClipboardText(), L"نص نسخه المستخدم");
  EXPECT_EQ(ClipboardPicture(picture.size()), picture);
}

}  // namespace
}  // namespace roads
