// A verse of the fixture database's real text long enough for the two-post split, sent from the reader and
// asked for in the room: both posts arrive, and together they carry the whole verse.
#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "bot/BotPanel.h"
#include "bridge/richtext/CompositionBuffers.h"
#include "bridge/styles/PostStyleValues.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "quran/QuranPanel.h"
#include "quran/QuranQueries.h"
#include "quran/VersePieces.h"
#include "support/FixtureDatabase.h"
#include "support/StandInFixture.h"
#include "support/StandInMediaPlayer.h"
#include "ui/Form.h"

namespace {

constexpr wchar_t kBaqara[] = L"البقرة";

class LongVerseOnFixture : public StandInTest {
 protected:
  void SetUp() override {
    StandInTest::SetUp();
    if (HasFatalFailure()) return;
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    fixture_.emplace(std::string("long-verse-") + test->name());
    ASSERT_TRUE(fixture_->Copied()) << support::FixtureDatabasePath()
                                    << " is missing: run scripts/make-database --fixture";
    ASSERT_TRUE(connection.Open(fixture_->Database().wstring(), L""));
    ASSERT_TRUE(pages.Open(quran::PageIndexQuery(), &connection, db::CursorType::Static, db::LockType::Pessimistic));
    ASSERT_TRUE(main.Create({.caption = L"Form1", .bounds = {0, 0, 1000, 700}, .rightToLeft = true}));
    ASSERT_TRUE(buffers.Create(main.hwnd()));
    panel = std::make_unique<quran::QuranPanel>(quran::QuranPanelContext{
        .room = state,
        .roomChooserText = [this] { return state.RoomTitle; },
        .buffers = buffers,
        .postStyles = [] { return bridge::DefaultPostStyleValues(); },
        .recitationPlayer = recitation,
        .preloadPlayer = preload,
        .connection = connection,
        .recordset = shared,
        .searchRecordset = search,
        .pageRecordset = pages,
        .notify = [](const wchar_t*, const wchar_t*) {},
        .bookNumColumn = &bookNumColumn,
    });
    ASSERT_TRUE(panel->Create(main.hwnd(), RECT{0, 0, 980, 660}));
    panel->TafsirChooser.SetSelectedIndex(1);
    panel->FillList4();
    title = OpenAttachedRoom(L"LongVerse");
    state.OwnNick = L"Me";
    client.SetNicks(title, {L"Me", L"@Deputy", L"Stranger"});
  }

  void TearDown() override {
    bot.reset();
    panel.reset();
    shared.Close();
    search.Close();
    pages.Close();
    connection_.reset();
    fixture_.reset();
  }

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

  std::optional<support::FixtureFolder> fixture_;
  std::unique_ptr<db::Connection> connection_ = std::make_unique<db::Connection>();
  db::Connection& connection = *connection_;
  db::Recordset shared, search, pages;
  tovimo::ui::Form main;
  bridge::CompositionBuffers buffers;
  media::StandInMediaPlayer recitation, preload;
  std::wstring bookNumColumn;
  std::unique_ptr<quran::QuranPanel> panel;
  std::unique_ptr<bot::BotPanel> bot;
  std::wstring title;
};

TEST_F(LongVerseOnFixture, TheReaderPostsTheThroneVerseInTwoParts) {
  panel->SuraList.SetText(kBaqara);
  panel->AyaFilter.SetText(L"");
  panel->AyaFilter.SetText(L"255");
  const std::wstring verse = panel->VerseList.Text();
  ASSERT_GT(verse.size(), quran::kVersePostLimit);
  panel->SendCurrentVerse();
  ExpectWholeVerseInTwoPosts(verse);
}

TEST_F(LongVerseOnFixture, TheBotAnswersARequestForTheThroneVerseInTwoParts) {
  bot = std::make_unique<bot::BotPanel>();
  ASSERT_TRUE(bot->Create(main.hwnd(), {0, 0, 980, 660}));
  bot->Connect({.room = state,
                .roomChooserText = [this] { return state.RoomTitle; },
                .connection = connection,
                .recordset = shared,
                .quran = panel.get()});
  bot->admin();
  bot->DelegateNick.SetText(L"Deputy");
  client.AddLine(title, L"Deputy: البقرة255");
  for (int tick = 0; tick < 3; ++tick) bot->RoomBotTick();
  ExpectWholeVerseInTwoPosts(panel->VerseList.Text());
}

}  // namespace
