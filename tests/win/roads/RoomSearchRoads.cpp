// A search asked for in the room that takes long: the window keeps answering while it runs (a timer of the
// window's thread keeps ticking) and the room receives the answer when it ends.
#include "RoadFixture.h"
#include "db/WorkerReadHold.h"
#include "shell/ShellTexts.h"
#include "support/controls/BotPanelControls.h"
#include "support/controls/QuranPanelControls.h"

namespace roads {
namespace {

constexpr UINT kTickMilliseconds = 50;
constexpr int kTicksHeld = 10;

// The search's read on its worker is held until the kTicksHeld-th tick of a timer of the window's thread, so it
// ends only if that thread keeps running its events while the search waits.
struct HeldSearch {
  static inline HANDLE released = nullptr;
  static inline int ticks = 0;
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    if (++ticks == kTicksHeld) SetEvent(released);
  }
};

class RoomSearchRoads : public RoadTest {
 protected:
  void TearDown() override {
    if (timer_) KillTimer(nullptr, timer_);
    db::SetWorkerReadHold(nullptr);
    if (HeldSearch::released) CloseHandle(HeldSearch::released);
    HeldSearch::released = nullptr;
    RoadTest::TearDown();
  }
  // Holds the next search's read and starts the timer that lets it go (after 10 s at the latest).
  void HoldSearch() {
    HeldSearch::released = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HeldSearch::ticks = 0;
    db::SetWorkerReadHold([] { WaitForSingleObject(HeldSearch::released, 10000); });
    timer_ = SetTimer(nullptr, 0, kTickMilliseconds, &HeldSearch::Tick);
  }
  UINT_PTR timer_ = 0;
};

TEST_F(RoomSearchRoads, ALongQuranSearchLeavesTheWindowAnsweringAndItsFirstHitIsPosted) {
  const std::wstring room = StartInRoom(L"Search");
  if (HasFatalFailure()) return;
  ShowTab(shell::kFeatureTabs[1]);
  TypeOver(support::BotPanelControls(main().botPanel).DelegateNick, L"Deputy");
  HoldSearch();
  client.AddLine(room, L"Deputy: &الصمد");
  const auto posts = WaitForPosts(1);
  EXPECT_GE(HeldSearch::ticks, kTicksHeld) << "the window's timer stood still while the search ran";
  auto& verses = support::QuranPanelControls(main().quranPanel).VerseList;
  ASSERT_GT(verses.Count(), 0) << "the search listed no verse";
  ASSERT_FALSE(posts.empty()) << "nothing was posted";
  EXPECT_NE(posts[0].text.find(verses.Item(0)), std::wstring::npos) << "the post is not the first hit";
}

}  // namespace
}  // namespace roads
