// The Bible page's roads: a verse of a chosen chapter posted in its translation, the delegate's reference in the
// room, a word search, a collection and the abbreviations window.
#include "BiblePageRoad.h"
#include "support/controls/BotPanelControls.h"

#include <commctrl.h>

namespace roads {
namespace {

// The exact wording both posting roads expect. A post from the page puts it last, after
// translation and reference, while the delegate's answer puts it first.
constexpr wchar_t kJn316[] =
    L"For God so loved the world, that he gave his only begotten Son, that whosoever believeth in him should not "
    L"perish, but have everlasting life.";
// Win32 colour values hold blue in the high byte and red in the low one, so 0xFF0000 is blue and
// 255 is red.
constexpr long kBlue = 0xFF0000, kDarkGreen = 0x004000, kRed = 255;

// Looks up the colour of one character. Runs are half-open: a run with start 12 and length 9
// covers 12 to 20, and 21 belongs to the next.
long ColourAt(const fakeclient::PostRecord& post, size_t at) {
  for (const auto& run : post.runs)
    if (static_cast<int>(at) >= run.start && static_cast<int>(at) < run.start + run.length) return run.colour;
  // No run covers the position. A failed find ends here too, since npos turns into -1, and -2
  // equals none of the expected colours.
  return -2;
}

class BibleRoads : public BiblePageRoad {
 protected:
  void SetUp() override {
    BiblePageRoad::SetUp();
    // A fatal assertion leaves only the function it is in, so the base set-up can return early
    // with no page to work on.
    if (HasFatalFailure()) return;
    Choose(page().BibleTranslations, L"King James");
  }
};

TEST_F(BibleRoads, AVerseOfAChosenChapterIsPostedInItsTranslationAndColours) {
  auto p = page();
  Choose(p.BibleBookChooser, L"يوحنا");
  Choose(p.BibleChapterChooser, L"3");
  ASSERT_EQ(p.BibleVerseList.RowCount(), 36);
  // Rows count from 0, so row 15 of the whole chapter is verse 16.
  ClickListRow(p.BibleVerseList.hwnd(), 15);
  const std::wstring text = std::wstring(L"[King James][Jn.3.16][") + kJn316 + L"]";
  EXPECT_EQ(p.BibleVerseOut.Text(), text);
  Click(p.BibleButtons[8]);
  const auto posts = WaitForPosts(1);
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].text, text);
  EXPECT_EQ(posts[0].room, title);
  EXPECT_EQ(ColourAt(posts[0], 1), kBlue);
  // "[King James]" fills positions 0 to 11, so the reference starts at 12 and the verse itself at
  // 22.
  EXPECT_EQ(ColourAt(posts[0], text.find(L"[Jn.")), kDarkGreen);
  EXPECT_EQ(ColourAt(posts[0], text.find(L"For God")), kRed);
}

TEST_F(BibleRoads, TheDelegatesReferenceIsAnsweredWithThatVerse) {
  // The nick has to match the speaker in the line added next.
  TypeOver(support::BotPanelControls(main().botPanel).DelegateNick, L"Deputy");
  client.AddLine(title, L"Deputy: jn 3 16");
  const auto posts = WaitForPosts(1);
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].text, std::wstring(L"[") + kJn316 + L"][Jn.3.16][King James]");
  EXPECT_EQ(Rows(), std::vector<std::wstring>{L"Jn 3:16"});
}

TEST_F(BibleRoads, ASearchListsTheVersesThatHoldTheWord) {
  auto p = page();
  Click(p.BibleSearchMode);
  TypeOver(p.BibleSearchText, L"LIGHT");
  Click(p.BibleButtons[4]);
  EXPECT_EQ(p.BibleVerseList.RowCount(), 17);
  EXPECT_EQ(Rows().front(), L"Gn 1:3");
  EXPECT_FALSE(p.BibleBookChooser.Enabled());
}

TEST_F(BibleRoads, ACollectionListsItsVerses) {
  auto p = page();
  Click(p.BibleCollectionsMode);
  ChooseRow(p.BibleCollectionChooser, 1);
  EXPECT_EQ(Rows(), std::vector<std::wstring>{L"Ps 23:1"});
  ChooseRow(p.BibleCollectionChooser, 0);
  // Going back to the first collection must replace the single row, not add to it.
  EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"Gn 1:1", L"Gn 1:2", L"Jn 3:16"}));
}

TEST_F(BibleRoads, TheAbbreviationsWindowListsEveryBook) {
  // Static because a lambda used as a timer callback cannot capture locals; -1 means that no list
  // was read.
  static int rows = -1;
  // The timer is set before the click so that its callback runs while the click is still waiting
  // on the window.
  SetTimer(nullptr, 0, 300, [](HWND, UINT, UINT_PTR id, DWORD) CALLBACK {
    KillTimer(nullptr, id);
    HWND window = FindWindowW(nullptr, L"اختصارات");
    HWND list = window ? FindWindowExW(window, nullptr, WC_LISTVIEWW, nullptr) : nullptr;
    rows = list ? static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0)) : -1;
    // Posted, not sent, so the callback returns before the window handles its closing.
    if (window) PostMessageW(window, WM_CLOSE, 0, 0);
  });
  Click(page().BibleButtons[13]);
  EXPECT_EQ(rows, 66);
  EXPECT_TRUE(IsWindowEnabled(main().hwnd()));
}

}  // namespace
}  // namespace roads
