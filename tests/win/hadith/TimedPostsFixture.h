#pragma once
// The timed hadith and commentary posts on a hidden main window, with a window that carries the hadith view's
// controls, posting to the chat-client stand-in on a fast clock.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "hadith/posts/HadithViewReader.h"
#include "hadith/posts/TimedPosts.h"
#include "shell/Timer3.h"
#include "support/FakeDelayClock.h"
#include "support/StandInFixture.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/RichTextBox.h"

// The hadith view's controls, as the hadith panels show them.
struct HadithViewWindow {
  bool Create() {
    if (!form.Create({.caption = L"hadith view", .bounds = {0, 0, 600, 500}, .rightToLeft = true})) return false;
    HWND p = form.hwnd();
    HadithText.Create({.parent = p, .bounds = {0, 0, 580, 120}});
    CommentaryView.Create({.parent = p, .bounds = {0, 130, 580, 120}});
    tovimo::ui::Label* labels[] = {&HadithSource, &HadithKitab,  &HadithChapter, &HadithGrader,
                                   &HadithNumber, &HadithNarrator, &HadithGrade};
    for (int i = 0; i < 7; ++i) labels[i]->Create({p, {0, 260 + i * 24, 400, 22}});
    PostTakhrij.Create({p, {420, 260, 150, 22}, L"ارسال التخريج"});
    PostTakhrij.SetChecked(true);
    HadithSendButton.Create({p, {420, 290, 150, 28}, L"ارسال"});
    return true;
  }

  hadith::HadithViewReader Reader() {
    return {
        .hadith =
            [this] {
              hadith::HadithFields f;
              f.text = HadithText.Text();
              f.selection = HadithText.SelText();
              f.source = HadithSource.Text();
              f.kitab = HadithKitab.Text();
              f.chapter = HadithChapter.Text();
              f.grader = HadithGrader.Text();
              f.number = HadithNumber.Text();
              f.narrator = HadithNarrator.Text();
              f.grade = HadithGrade.Text();
              f.postTakhrij = PostTakhrij.Checked();
              return f;
            },
        .commentaryText = [this] { return CommentaryView.Text(); },
        .commentarySelection = [this] { return hadith::ParagraphEndsAsCrLf(CommentaryView.SelText()); },
        .setSendCaption = [this](const std::wstring& caption) { HadithSendButton.SetText(caption); },
    };
  }

  // Shows a hadith: its text and its takhrij fields.
  void Show(const std::wstring& text, const std::wstring& source, const std::wstring& chapter,
            const std::wstring& number) {
    HadithText.SetText(text);
    HadithSource.SetText(source);
    HadithKitab.SetText(L"كتاب الإيمان");
    HadithChapter.SetText(chapter);
    HadithGrader.SetText(L"البخاري");
    HadithNumber.SetText(number);
    HadithGrade.SetText(L"صحيح");
  }

  tovimo::ui::Form form;
  tovimo::ui::RichTextBox HadithText, CommentaryView;
  tovimo::ui::Label HadithSource, HadithKitab, HadithChapter, HadithGrader, HadithNumber, HadithNarrator, HadithGrade;
  tovimo::ui::CheckBox PostTakhrij;
  tovimo::ui::Button HadithSendButton;
};

class TimedPostsTest : public StandInTest {
 protected:
  void SetUp() override {
    StandInTest::SetUp();
    ASSERT_TRUE(main.Create({.caption = L"Form1", .bounds = {0, 0, 400, 300}, .rightToLeft = true}));
    ASSERT_TRUE(view.Create());
    ASSERT_NO_FATAL_FAILURE(MakePosts(clock));
    timers.operations[shell::kHadithPostTimer] = [this] { posts->PostHadith(); };
    timers.operations[shell::kCommentaryPostTimer] = [this] { posts->PostCommentaryExcerpt(); };
  }

  // The timed posts, their waits measured with delayClock.
  void MakePosts(tovimo::ui::DelayClock& delayClock) {
    posts = std::make_unique<hadith::TimedPosts>(hadith::TimedPostsContext{
        .room = state,
        .roomChooserText = [this] { return state.RoomTitle; },
        .view = view.Reader(),
        .hadithPostTimer = timers.HadithPostTimer(),
        .commentaryPostTimer = timers.CommentaryPostTimer(),
        .delayClock = delayClock,
    });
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
  tovimo::ui::Form main;
  HadithViewWindow view;
  shell::Timer3 timers;
  std::unique_ptr<hadith::TimedPosts> posts;
};

// The colour of the character at position in a post, as the room got it.
inline long ColourAt(const fakeclient::PostRecord& post, int position) {
  for (const fakeclient::Run& run : post.runs)
    if (position >= run.start && position < run.start + run.length) return run.colour;
  return -2;
}
