// A verse of the fixture database's real text long enough for the two-post split, sent from the reader and
// asked for in the room: both posts arrive, and together they carry the whole verse.
#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "bot/BotPanel.h"
#include "quran/QuranPanel.h"
#include "quran/QuranQueries.h"
#include "quran/VersePieces.h"
#include "shell/connect/FeatureConnections.h"
#include "support/FixtureStandInTest.h"
#include "support/controls/BotPanelControls.h"
#include "support/controls/QuranPanelControls.h"

namespace {

constexpr wchar_t kBaqara[] = L"البقرة";

class LongVerseOnFixture : public FixtureStandInTest {
 protected:
  LongVerseOnFixture() : FixtureStandInTest("long-verse-") {}

  void SetUp() override {
    FixtureStandInTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(window.Create({0, 0, 1000, 700}, false));
    // The page index ResetPagingCursors opens at start-up.
    ASSERT_TRUE(window.database.quran.pages.Open(quran::PageIndexQuery(), &window.database.connection(),
                                                 db::CursorType::Static, db::LockType::Pessimistic));
    panel = std::make_unique<quran::QuranPanel>(shell::QuranContextOf(window.parts));
    window.parts.features.quran = panel.get();
    ASSERT_TRUE(panel->Create(main.hwnd(), RECT{0, 0, 980, 660}));
    controls().TafsirChooser.SetSelectedIndex(1);
    panel->FillSuraAndBibleLists();
    title = OpenAttachedRoom(L"LongVerse");
    state.OwnNick = L"Me";
    client.SetNicks(title, {L"Me", L"@Deputy", L"Stranger"});
  }

  void TearDown() override {
    window.parts.features = {};
    bot.reset();
    panel.reset();
    window.database.Close();
  }

  support::QuranPanelControls controls() { return support::QuranPanelControls(*panel); }

  // The two posts of one long verse: the first within the limit, the second a "[" and then a letter with its
  // marks (the cut parts no letter from them), and together they are the whole post.
  void ExpectWholeVerseInTwoPosts(const std::wstring& verse) {
    const auto posts = client.Posts();
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[0].room, title);
    EXPECT_LE(posts[0].text.size(), quran::kVersePostLimit);
    EXPECT_EQ(posts[0].text.rfind(L"[سورة البقرة:255][", 0), 0u);
    ASSERT_GE(posts[1].text.size(), 2u);
    EXPECT_EQ(posts[1].text.front(), L'[');
    EXPECT_EQ(posts[1].text[1], L'ه');
    const std::wstring joined = posts[0].text + posts[1].text.substr(1);
    EXPECT_EQ(joined, L"[سورة البقرة:255][" + quran::RemoveLineBreaks(verse) + L"]");
  }

  tovimo::ui::Form& main = window.main;
  std::unique_ptr<quran::QuranPanel> panel;
  std::unique_ptr<bot::BotPanel> bot;
  std::wstring title;
};

TEST_F(LongVerseOnFixture, TheReaderPostsTheThroneVerseInTwoParts) {
  controls().SuraList.SetText(kBaqara);
  controls().AyaFilter.SetText(L"");
  controls().AyaFilter.SetText(L"255");
  const std::wstring verse = controls().VerseList.Text();
  ASSERT_GT(verse.size(), quran::kVersePostLimit);
  panel->SendCurrentVerse();
  ExpectWholeVerseInTwoPosts(verse);
}

TEST_F(LongVerseOnFixture, TheBotAnswersARequestForTheThroneVerseInTwoParts) {
  bot = std::make_unique<bot::BotPanel>();
  ASSERT_TRUE(bot->Create(main.hwnd(), {0, 0, 980, 660}));
  bot->Connect(shell::BotContextOf(window.parts));
  window.parts.features.bot = bot.get();
  bot->ReloadBotLists();
  support::BotPanelControls(*bot).DelegateNick.SetText(L"Deputy");
  client.AddLine(title, L"Deputy: البقرة255");
  for (int tick = 0; tick < 3; ++tick) bot->RoomBotTick();
  ExpectWholeVerseInTwoPosts(controls().VerseList.Text());
}

}  // namespace
