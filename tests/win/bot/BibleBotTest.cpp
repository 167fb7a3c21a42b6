#include "BotPanelFixture.h"
#include "bible/BibleTexts.h"
#include "support/controls/BiblePanelControls.h"

namespace {

// Windows colour values hold blue in the high byte and red in the low one, so 0xFF0000 is blue and
// 255 is red.
constexpr long kBlue = 0xFF0000, kDarkGreen = 0x004000, kRed = 255;
constexpr wchar_t kJn316[] =
    L"For God so loved the world, that he gave his only begotten Son, that whosoever believeth in him should not "
    L"perish, but have everlasting life.";

// A run covers start up to but not including start + length. The result is -2 when no run holds
// the position, which matches none of the expected colours.
long ColourAt(const fakeclient::PostRecord& post, size_t at) {
  for (const auto& run : post.runs)
    if (static_cast<int>(at) >= run.start && static_cast<int>(at) < run.start + run.length) return run.colour;
  return -2;
}

class BibleBotTest : public BotPanelTest {
 protected:
  void SetUp() override {
    BotPanelTest::SetUp();
    if (HasFatalFailure()) return;
    // A room of each test's own: the verses' long lines would make one shared history long to read.
    title = AttachBotToRoom(L"Bible" + std::to_wstring(++rooms_));
    client.SetNicks(title, {L"Me", L"@Deputy", L"Stranger"});
    AddBiblePage();
    bibleControls().BibleTranslations.SetSelectedIndex(9);  // King James
  }
  // Static, because each test runs in a new object; a plain member would give every room the same
  // number.
  static inline int rooms_ = 0;
  support::BiblePanelControls bibleControls() { return support::BiblePanelControls(*bible); }
  std::vector<std::wstring> Rows() {
    std::vector<std::wstring> rows;
    auto& list = bibleControls().BibleVerseList;
    for (int i = 0; i < list.RowCount(); ++i)
      rows.push_back(list.Cell(i, 0) + L" " + list.Cell(i, 1) + L":" + list.Cell(i, 2));
    return rows;
  }
};

TEST_F(BibleBotTest, TheDelegatesReferenceIsAnsweredWithThatVerse) {
  See(L"Deputy: jn 3 16", 3);
  const auto posts = client.Posts();
  ASSERT_EQ(posts.size(), 1u);
  const std::wstring text = std::wstring(L"[") + kJn316 + L"][Jn.3.16][King James]";
  ASSERT_EQ(posts[0].text, text);
  EXPECT_EQ(ColourAt(posts[0], 1), kRed);
  EXPECT_EQ(ColourAt(posts[0], text.find(L"[Jn.")), kDarkGreen);
  EXPECT_EQ(ColourAt(posts[0], text.find(L"[King")), kBlue);
  EXPECT_EQ(Rows(), std::vector<std::wstring>{L"Jn 3:16"});
  EXPECT_EQ(bibleControls().BibleVerseOut.Text(), std::wstring(L"[King James][Jn.3.16][") + kJn316 + L"]");
  EXPECT_EQ(bibleControls().RefBook.Text(), L"Jn");
}

TEST_F(BibleBotTest, OtherLinesNeitherPostNorMoveTheList) {
  const auto before = Rows();
  const std::wstring out = bibleControls().BibleVerseOut.Text();
  // In turn: a nick that is not the delegate, ordinary talk, a reference with two spaces, a verse
  // number far too high, and an empty line.
  for (const wchar_t* line : {L"Stranger: jn 3 16", L"Me: is it true", L"Deputy: Gn  1 1", L"Me: gn 1 999", L"Me: "})
    See(line);
  EXPECT_TRUE(client.Posts().empty());
  EXPECT_EQ(Rows(), before);
  EXPECT_EQ(bibleControls().BibleVerseOut.Text(), out);
}

// Each post is read and cleared before the next: the stand-in's records travel in one message of limited size.
TEST_F(BibleBotTest, NextPreviousAndCurrentVerse) {
  // The first step has no opening to compare because a typed reference is posted with the verse
  // first, unlike the steps after it.
  const struct {
    const wchar_t* line;
    const wchar_t* opening;
  } steps[] = {{L"Me: jn 3 16", nullptr}, {L"Me: .", L"[King James][Jn.3.16]["},
               {L"Me: +", L"[King James][Jn.3.17]["},
               {L"Me: -", L"[King James][Jn.3.16]["},
               {L"Me: .", L"[King James][Jn.3.16]["}};
  for (const auto& step : steps) {
    See(step.line, 3);
    const auto posts = client.Posts();
    ASSERT_EQ(posts.size(), 1u) << step.line;
    if (step.opening) {
      // rfind with position 0 can match only at the start, so this is a prefix test.
      EXPECT_EQ(posts[0].text.rfind(step.opening, 0), 0u) << step.line;
    }
    client.ClearRecords();
  }
  // The list now holds the whole third chapter of John, 36 verses, and not just the verse asked
  // for.
  EXPECT_EQ(bibleControls().BibleVerseList.RowCount(), 36);
}

TEST_F(BibleBotTest, ASearchPostsItsFirstHit) {
  See(L"Deputy: %light", 3);
  const auto posts = client.Posts();
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].text, L"[King James][Gn.1.3][And God said, Let there be light: and there was light.]");
  // All 17 hits are listed though only the first is posted.
  EXPECT_EQ(bibleControls().BibleVerseList.RowCount(), 17);
  See(L"Deputy: %nowhere to be found", 3);
  // The count is still that of the first search: a search without a hit posts nothing.
  EXPECT_EQ(client.Posts().size(), 1u);
}

}  // namespace
