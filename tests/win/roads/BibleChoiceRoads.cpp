// The Bible page's choosers chosen as a person chooses (the mouse in the dropped list, the arrow keys), and the
// room's verse commands after each way the page can change its book: every post names the verse it carries.
#include "BiblePageRoad.h"
#include "support/controls/BotPanelControls.h"
#include "support/controls/QuranPanelControls.h"

namespace roads {
namespace {

// The fixture's placeholder of the first translation names its own book and verse: "... التكوين 1:2".
std::wstring VanDyckVerse(const std::wstring& book, const std::wstring& arabicBook, const std::wstring& chapter,
                          const std::wstring& verse) {
  return L"[فاندايك][" + book + L"." + chapter + L"." + verse + L"][نص تجريبي (VERSE): " + arabicBook + L" " +
         chapter + L":" + verse + L"]";
}

class BibleChoiceRoads : public BiblePageRoad {
 protected:
  void SetUp() override {
    BiblePageRoad::SetUp();
    if (HasFatalFailure()) return;
    TypeOver(support::BotPanelControls(main().botPanel).DelegateNick, L"Deputy");
  }
  static std::vector<std::wstring> Items(const tovimo::ui::ComboBox& chooser) {
    std::vector<std::wstring> items;
    for (int i = 0; i < chooser.Count(); ++i) items.push_back(chooser.Item(i));
    return items;
  }
  // The delegate's line in the room, and the post it brings (empty when none came).
  std::wstring Command(const std::wstring& line) {
    client.ClearRecords();
    client.AddLine(title, L"Deputy: " + line);
    const auto posts = WaitForPosts(1);
    return posts.empty() ? std::wstring() : posts.back().text;
  }
};

TEST_F(BibleChoiceRoads, TheMouseInEachDroppedListActsOnTheItemItClicked) {
  auto p = page();
  Choose(p.BibleBookChooser, L"يوحنا");
  EXPECT_EQ(p.BibleBookChooser.Text(), L"يوحنا");
  EXPECT_EQ(Items(p.BibleChapterChooser), (std::vector<std::wstring>{L"1", L"3"}));
  Choose(p.BibleBookChooser, L"التكوين");
  EXPECT_EQ(Items(p.BibleChapterChooser), (std::vector<std::wstring>{L"1", L"2", L"3"}));
  Choose(p.BibleChapterChooser, L"2");
  ASSERT_EQ(p.BibleVerseList.RowCount(), 25);
  EXPECT_EQ(Rows().back(), L"Gn 2:25");
  Choose(p.BibleFromVerse, L"7");
  EXPECT_EQ(Rows(), std::vector<std::wstring>{L"Gn 2:7"});
}

TEST_F(BibleChoiceRoads, TheArrowKeysChooseBookChapterAndVerse) {
  auto p = page();
  ChooseWithKeys(p.BibleBookChooser, L"يوحنا");
  EXPECT_EQ(Items(p.BibleChapterChooser), (std::vector<std::wstring>{L"1", L"3"}));
  ChooseWithKeys(p.BibleChapterChooser, L"3");
  EXPECT_EQ(p.BibleVerseList.RowCount(), 36);
  ChooseWithKeys(p.BibleFromVerse, L"16");
  EXPECT_EQ(Rows(), std::vector<std::wstring>{L"Jn 3:16"});
}

TEST_F(BibleChoiceRoads, ACollectionPickedFromTheListIsListedAndDeletedAfterAQuestionNamingIt) {
  auto p = page();
  Click(p.BibleCollectionsMode);
  ChooseRow(p.BibleCollectionChooser, 1);
  EXPECT_EQ(Rows(), std::vector<std::wstring>{L"Ps 23:1"});
  ChooseWithKeys(p.BibleCollectionChooser, L"مجموعة 100% 'تجريبية'");
  EXPECT_TRUE(Rows().empty());
  ChooseRow(p.BibleCollectionChooser, 1);
  ASSERT_EQ(Rows(), std::vector<std::wstring>{L"Ps 23:1"});

  std::wstring question;
  WhenReady([] { return ShownDialog() != nullptr; }, [&] {
    HWND box = ShownDialog();
    wchar_t text[256] = {};
    GetDlgItemTextW(box, 0xFFFF, text, 256);
    question = text;
    PostMessageW(box, WM_COMMAND, IDYES, 0);
  });
  Click(p.BibleButtons[11]);
  EXPECT_NE(question.find(L"«مجموعة تجريبية»"), std::wstring::npos);
  ASSERT_EQ(Items(p.BibleCollectionChooser),
            (std::vector<std::wstring>{L"مجموعة تجريبية", L"مجموعة 100% 'تجريبية'"}));
  ChooseRow(p.BibleCollectionChooser, 0);
  EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"Gn 1:1", L"Gn 1:2", L"Jn 3:16"}));
}

TEST_F(BibleChoiceRoads, TheRoomsVerseCommandsPostTheVerseTheyName) {
  auto p = page();
  // Right after start-up the page shows Genesis 1.
  EXPECT_EQ(Command(L"+"), VanDyckVerse(L"Gn", L"التكوين", L"1", L"2"));
  EXPECT_EQ(p.BibleBookChooser.Text(), L"التكوين");

  // The first collection (Genesis and John; the delete road above removes another one from the database these
  // roads share): "." posts its first verse, shown selected; after a John row clicked, "+" the next verse of John.
  Click(p.BibleCollectionsMode);
  ChooseRow(p.BibleCollectionChooser, 0);
  ASSERT_EQ(Rows(), (std::vector<std::wstring>{L"Gn 1:1", L"Gn 1:2", L"Jn 3:16"}));
  EXPECT_EQ(Command(L"."), VanDyckVerse(L"Gn", L"التكوين", L"1", L"1"));
  ClickListRow(p.BibleVerseList.hwnd(), 2);
  EXPECT_EQ(Command(L"+"), VanDyckVerse(L"Jn", L"يوحنا", L"3", L"17"));
  Click(p.BibleCollectionsMode);

  // A search whose hits end in John: its first hit, then the next verse of that chapter.
  Click(p.BibleSearchMode);
  TypeOver(p.BibleSearchText, L"يوحنا 3:");
  Click(p.BibleButtons[4]);
  Click(p.BibleSearchMode);
  EXPECT_EQ(Command(L"."), VanDyckVerse(L"Jn", L"يوحنا", L"3", L"1"));
  EXPECT_EQ(Command(L"+"), VanDyckVerse(L"Jn", L"يوحنا", L"3", L"2"));

  // A verse picked by the mouse in the choosers.
  Choose(p.BibleBookChooser, L"التكوين");
  Choose(p.BibleChapterChooser, L"1");
  Choose(p.BibleFromVerse, L"5");
  EXPECT_EQ(Command(L"."), VanDyckVerse(L"Gn", L"التكوين", L"1", L"5"));
  EXPECT_EQ(p.BibleBookChooser.Text(), L"التكوين");
}

// A commentary entry of another book, reached by its number and the Enter key, by the next-entry button or by a
// chapter chosen with the mouse: the room's "+", "-" and "." and the verse button post verses whose label names
// the verse they carry.
TEST_F(BibleChoiceRoads, AfterACommentaryChoiceTheVerseCommandsPostTheVerseTheyName) {
  auto p = page();
  Click(p.BibleCommentaryMode);
  TypeOver(p.CommentaryEntryNumber, L"5");  // the fifth entry: Psalms 23
  PressEnter(p.CommentaryEntryNumber);
  ASSERT_EQ(p.BibleBookChooser.Text(), L"المزامير");
  EXPECT_EQ(Command(L"+"), VanDyckVerse(L"Ps", L"المزامير", L"23", L"2"));
  EXPECT_EQ(Command(L"-"), L"[فاندايك][Ps.23.1][نص تجريبي فيه 'اقتباس' و100% وشرطة_سفلية: المزامير 23:1]");

  Click(p.NextCommentaryButton);  // John 1
  Click(p.NextCommentaryButton);  // John 3
  ASSERT_EQ(p.BibleBookChooser.Text(), L"يوحنا");
  EXPECT_EQ(Command(L"+"), VanDyckVerse(L"Jn", L"يوحنا", L"3", L"2"));
  EXPECT_EQ(Command(L"."), VanDyckVerse(L"Jn", L"يوحنا", L"3", L"2"));

  // The verse button posts the outgoing verse, whatever entry is shown since.
  Click(p.NextCommentaryButton);  // Genesis 1
  ASSERT_EQ(p.BibleBookChooser.Text(), L"التكوين");
  client.ClearRecords();
  Click(p.BibleButtons[8]);
  const auto posts = WaitForPosts(1);
  ASSERT_FALSE(posts.empty());
  EXPECT_EQ(posts.back().text, VanDyckVerse(L"Jn", L"يوحنا", L"3", L"2"));

  // A chapter chosen with the mouse shows that chapter's first entry; "+" posts the chapter's second verse.
  Choose(p.BibleBookChooser, L"المزامير");
  Choose(p.BibleChapterChooser, L"23");
  EXPECT_EQ(p.CommentaryEntryNumber.Text(), L"6");
  EXPECT_EQ(Command(L"+"), VanDyckVerse(L"Ps", L"المزامير", L"23", L"2"));
}

// A verse the room asks for while the presets window is open takes the colours its controls show.
TEST_F(BibleChoiceRoads, AVersePostedWhileThePresetsWindowIsOpenTakesItsColours) {
  ShowTab(shell::kFeatureTabs[0]);
  auto& presets = *main().PostStylesWindow;
  std::wstring posted;
  std::vector<fakeclient::Run> runs;
  WhenReady([&] { return presets.Loaded() && IsWindowVisible(presets.Controls()->form.hwnd()); },
            [&] {
              auto& w = *presets.Controls();
              AnswerColourDialog(0, 255, 0);
              Click(w.Swatches[7]);  // the Bible text's colour
              client.ClearRecords();
              client.AddLine(title, L"Deputy: +");
              const auto posts = WaitForPosts(1);
              if (!posts.empty()) {
                posted = posts.back().text;
                runs = posts.back().runs;
              }
              SendMessageW(w.form.hwnd(), WM_SYSCOMMAND, SC_CLOSE, 0);
            });
  Click(support::QuranPanelControls(main().quranPanel).QuranButtons[5]);
  ASSERT_EQ(posted, VanDyckVerse(L"Gn", L"التكوين", L"1", L"2"));
  const auto at = static_cast<int>(posted.find(L"نص تجريبي"));
  bool found = false;
  for (const auto& run : runs) {
    if (run.start > at || run.start + run.length <= at) continue;
    found = true;
    EXPECT_EQ(run.colour, 0x00FF00);
  }
  EXPECT_TRUE(found);
}

}  // namespace
}  // namespace roads
