// A search asked for in the room that takes long: the window keeps answering while it runs (a timer of the
// window's thread keeps ticking) and the room receives the answer when it ends.
#include <sqlite3.h>

#include "RoadFixture.h"
#include "db/Utf8.h"
#include "shell/ShellTexts.h"
#include "support/controls/BotPanelControls.h"
#include "support/controls/QuranPanelControls.h"

namespace roads {
namespace {

constexpr UINT kTickMilliseconds = 50;
constexpr int kTicksHeld = 10;

// Another program writing to the database holds it for a while: a search waits until the write ends. Here the
// write ends on the kTicksHeld-th tick of a timer of the window's thread, so it ends only if that thread keeps
// running its events while the search waits.
struct HeldDatabase {
  static inline sqlite3* writer = nullptr;
  static inline int ticks = 0;
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    if (++ticks == kTicksHeld && writer) sqlite3_exec(writer, "rollback", nullptr, nullptr, nullptr);
  }
};

class RoomSearchRoads : public RoadTest {
 protected:
  void TearDown() override {
    if (timer_) KillTimer(nullptr, timer_);
    sqlite3_close(HeldDatabase::writer);
    HeldDatabase::writer = nullptr;
    RoadTest::TearDown();
  }
  // Takes the database's write lock and starts the timer that lets it go.
  void HoldDatabase() {
    const std::string file = db::Utf8FromWide(ProgramFolder() + L"\\Tovimo.dll");
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &HeldDatabase::writer, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(HeldDatabase::writer, "begin exclusive", nullptr, nullptr, nullptr), SQLITE_OK);
    HeldDatabase::ticks = 0;
    timer_ = SetTimer(nullptr, 0, kTickMilliseconds, &HeldDatabase::Tick);
  }
  UINT_PTR timer_ = 0;
};

TEST_F(RoomSearchRoads, ALongQuranSearchLeavesTheWindowAnsweringAndItsFirstHitIsPosted) {
  const std::wstring room = StartInRoom(L"Search");
  if (HasFatalFailure()) return;
  ShowTab(shell::kFeatureTabs[1]);
  TypeOver(support::BotPanelControls(main().botPanel).DelegateNick, L"Deputy");
  HoldDatabase();
  if (HasFatalFailure()) return;
  client.AddLine(room, L"Deputy: &الصمد");
  const auto posts = WaitForPosts(1);
  EXPECT_GE(HeldDatabase::ticks, kTicksHeld) << "the window's timer stood still while the search ran";
  auto& verses = support::QuranPanelControls(main().quranPanel).VerseList;
  ASSERT_GT(verses.Count(), 0) << "the search listed no verse";
  ASSERT_FALSE(posts.empty()) << "nothing was posted";
  EXPECT_NE(posts[0].text.find(verses.Item(0)), std::wstring::npos) << "the post is not the first hit";
}

}  // namespace
}  // namespace roads
