#pragma once
// The timed hadith and commentary posts on a hidden main window with the hadith page's view, connected as the
// main window connects them, posting to the chat-client stand-in on a fast clock.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "hadith/collections/HadithCollectionsPanel.h"
#include "hadith/posts/HadithViewReader.h"
#include "hadith/posts/TimedPosts.h"
#include "hadith/search/HadithSearchPanel.h"
#include "shell/FeatureTimers.h"
#include "shell/connect/FeatureConnections.h"
#include "support/ChosenDelayClock.h"
#include "support/FakeDelayClock.h"
#include "support/FeatureWindow.h"
#include "support/FixtureDatabase.h"
#include "support/StandInFixture.h"
#include "support/controls/HadithCollectionsPanelControls.h"
#include "support/controls/HadithSearchPanelControls.h"
#include "ui/TreeImages.h"

// The hadith page's view as the main window builds it: the collections' panel and the search's, on the main
// window's parts.
struct HadithViewWindow {
  explicit HadithViewWindow(shell::MainWindowParts& parts)
      : parts(parts),
        collections(shell::HadithCollectionsContextOf(parts, images)),
        search(shell::HadithSearchContextOf(parts, collections)) {
    parts.features.hadithCollections = &collections;
    parts.features.hadithSearch = &search;
  }
  ~HadithViewWindow() {
    parts.features.hadithCollections = nullptr;
    parts.features.hadithSearch = nullptr;
  }

  bool Create(HWND main) {
    if (!collections.Create(main, {0, 0, 600, 500}) || !search.Create(main, {600, 0, 200, 500})) return false;
    PostTakhrij.SetChecked(true);
    return true;
  }

  // What the timed posts read of the view.
  hadith::HadithViewReader Reader() { return shell::HadithViewOf(parts); }

  // Shows a hadith: its text and its takhrij fields.
  void Show(const std::wstring& text, const std::wstring& source, const std::wstring& chapter,
            const std::wstring& number) {
    HadithText.SetText(text);
    collectionsControls.HadithSource.SetText(source);
    collectionsControls.HadithKitab.SetText(L"كتاب الإيمان");
    collectionsControls.HadithChapter.SetText(chapter);
    collectionsControls.HadithGrader.SetText(L"البخاري");
    collectionsControls.HadithNumber.SetText(number);
    collectionsControls.HadithGrade.SetText(L"صحيح");
  }

  shell::MainWindowParts& parts;
  tovimo::ui::TreeImages images;
  hadith::HadithCollectionsPanel collections;
  hadith::HadithSearchPanel search;
  support::HadithCollectionsPanelControls collectionsControls{collections};
  tovimo::ui::RichTextBox &HadithText = collectionsControls.HadithText,
                          &CommentaryView = collectionsControls.CommentaryView;
  tovimo::ui::CheckBox& PostTakhrij = support::HadithSearchPanelControls(search).PostTakhrij;
  tovimo::ui::Button& HadithSendButton = support::HadithSearchPanelControls(search).HadithSendButton;
};

class TimedPostsTest : public StandInTest {
 protected:
  void SetUp() override {
    StandInTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(window.Create({0, 0, 800, 500}, false));
    window.parts.features.timers = &timers;
    ASSERT_TRUE(view.Create(main.hwnd()));
    ASSERT_NO_FATAL_FAILURE(MakePosts(clock));
    timers.operations[shell::kHadithPostTimer] = [this] { posts->PostHadith(); };
    timers.operations[shell::kCommentaryPostTimer] = [this] { posts->PostCommentaryExcerpt(); };
  }

  void TearDown() override {
    posts.reset();
    window.parts.features.timers = nullptr;
  }

  // The timed posts, their waits measured with delayClock.
  void MakePosts(tovimo::ui::DelayClock& delayClock) {
    worldClock.Choose(delayClock);
    posts = std::make_unique<hadith::TimedPosts>(shell::TimedPostsContextOf(window.parts, timers));
    ASSERT_TRUE(posts->Create(main.hwnd()));
  }

  // What ToggleHadithSending does with the caption "ارسال".
  void ArmHadithSending() {
    view.HadithSendButton.SetText(L"ايقاف");
    timers.HadithPostTimer().SetEnabled(true);
  }

  // Runs window events until the timer is off, or about 20 seconds have passed.
  void PumpWhile(tovimo::ui::Timer& timer) {
    for (int i = 0; i < 1000 && timer.Enabled(); ++i) PumpAndSleep();
  }

  FakeDelayClock clock{10};
  support::ChosenDelayClock worldClock{clock};
  support::FeatureWindow window{fields, support::FixtureDatabasePath(), worldClock};
  tovimo::ui::Form& main = window.main;
  shell::FeatureTimers timers;
  HadithViewWindow view{window.parts};
  std::unique_ptr<hadith::TimedPosts> posts;
};

// The colour of the character at position in a post, as the room got it.
inline long ColourAt(const fakeclient::PostRecord& post, int position) {
  for (const fakeclient::Run& run : post.runs)
    if (position >= run.start && position < run.start + run.length) return run.colour;
  return -2;
}
