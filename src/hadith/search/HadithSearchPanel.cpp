#include "hadith/search/HadithSearchPanel.h"

#include <algorithm>

#include "hadith/HadithTexts.h"
#include "ui/ScreenUnits.h"

namespace hadith {
namespace {

using tovimo::ui::Rect;
using tovimo::ui::TwipsToPixelsX;
using tovimo::ui::TwipsToPixelsY;

constexpr int kRow = 28, kGap = 8;

// The wide list's and the commentary's two sizes, in twips; the narrow list is the tree's place.
constexpr int kWideResultsWidth = 10335, kWideResultsHeight = 6015;
constexpr int kNarrowCommentaryWidth = 3495, kNarrowCommentaryHeight = 4695;
constexpr int kWideCommentaryWidth = 7815, kWideCommentaryHeight = 6015;

}  // namespace

bool HadithSearchPanel::Create(HWND parent, const Rect& bounds) {
  if (!form_.Create({.parent = parent, .bounds = bounds, .visible = false})) return false;
  HWND p = form_.hwnd();
  const int width = bounds.width - 2 * kGap;
  int y = kGap;
  HadithSearchWord.Create({.parent = p, .bounds = {kGap, y + 2, width - 88, 24}});
  HadithSearchButton.Create({.parent = p, .bounds = {kGap + width - 80, y, 80, kRow}, .text = kSearchButtonCaption});
  y += kRow + kGap;
  HadithSearchMode.Create({.parent = p, .bounds = {kGap, y, width, kRow}, .dropHeight = 140});
  for (const wchar_t* mode : kHadithSearchModes) HadithSearchMode.AddItem(mode);
  y += kRow + 2 * kGap;
  HadithSendButton.Create({.parent = p, .bounds = {kGap, y, 110, kRow}, .text = kHadithSendCaption});
  CommentarySendButton.Create({.parent = p, .bounds = {kGap + 118, y, 130, kRow}, .text = kSendCommentaryCaption});
  y += kRow + kGap;
  PostTakhrij.Create({.parent = p, .bounds = {kGap, y, width, 24}, .text = kPostTakhrijCaption, .value = BST_CHECKED});
  y += kRow + kGap;
  HadithNarrator.Create({.parent = p, .bounds = {kGap, y, width, 22}});
  HadithBkSource.Create({.parent = p, .bounds = {kGap, y + 24, width, 22}});
  HadithNarrator.SetVisible(false);
  HadithBkSource.SetVisible(false);
  CreateResultView();
  Wire();
  return true;
}

// The list takes the hadith tree's place, narrow, or spreads over the view as well, wide, with its size button
// above it and its back button below, all where the tree was: the tree is hidden while they show. The wide
// commentary spreads over the hadith text. A size the panel cannot hold is cut at its edge.
void HadithSearchPanel::CreateResultView() {
  HadithCollectionsPanel& view = context_.view;
  HWND page = view.form().hwnd();
  RECT client{};
  GetClientRect(page, &client);
  const Rect tree = view.HadithTree.Bounds();
  auto fit = [&](int x, int width) { return std::min(width, static_cast<int>(client.right) - kGap - x); };
  // Heights leave room below for the commentary's size button.
  auto fitHeight = [&](int y, int height) {
    return std::min(height, static_cast<int>(client.bottom) - y - kRow - 6);
  };
  const int listTop = tree.y + kRow, listHeight = tree.height - 2 * kRow;
  narrowResults_ = {tree.x, listTop, tree.width, listHeight};
  wideResults_ = {tree.x, listTop, fit(tree.x, TwipsToPixelsX(kWideResultsWidth)),
                  std::min(listHeight, TwipsToPixelsY(kWideResultsHeight))};
  const Rect commentary = view.CommentaryView.Bounds();
  const Rect text = view.HadithText.Bounds();
  narrowCommentary_ = {commentary.x, commentary.y, fit(commentary.x, TwipsToPixelsX(kNarrowCommentaryWidth)),
                       fitHeight(commentary.y, TwipsToPixelsY(kNarrowCommentaryHeight))};
  wideCommentary_ = {tree.x, text.y, fit(tree.x, TwipsToPixelsX(kWideCommentaryWidth)),
                     fitHeight(text.y, TwipsToPixelsY(kWideCommentaryHeight))};
  view.CommentaryView.SetBounds(narrowCommentary_);

  HadithResults.Create(page, narrowResults_);
  HadithResultsSizeButton.Create(
      {.parent = page, .bounds = {tree.x, tree.y, 110, kRow - 2}, .text = kResultsSizeCaption});
  // Below the list in both its sizes.
  HadithBackButton.Create({.parent = page,
                           .bounds = {tree.x, listTop + listHeight + 2, 160, kRow - 2},
                           .text = kBackToListCaption});
  CommentarySizeButton.Create({.parent = page,
                               .bounds = {narrowCommentary_.x, narrowCommentary_.y + narrowCommentary_.height + 2,
                                          40, kRow - 4},
                               .text = kCommentarySizePicture});
  NextHadithResultButton.Create({.parent = page, .bounds = {0, 0, 10, 10}});
  NextHadithResultButton.SetVisible(false);
  ShowResultView(false);
}

void HadithSearchPanel::Wire() {
  HadithSearchButton.onClick = [this] { SearchHadith(); };
  HadithSearchWord.onKeyDown = [this](UINT key) {
    if (key != VK_RETURN) return false;
    SearchHadith();
    return true;
  };
  // A click on another row selects it (shown then) and reports the click in the same message; a click on the row
  // already selected only reports the click, and shows that hadith again.
  HadithResults.onSelectionChanged = [this] {
    if (showingByProgram_) return;
    shownBySelectionAt_ = GetMessageTime();
    ShowHadithResult();
  };
  HadithResults.onClick = [this] {
    const bool shownByThisClick = shownBySelectionAt_ && *shownBySelectionAt_ == GetMessageTime();
    shownBySelectionAt_.reset();
    if (!shownByThisClick) ShowHadithResult();
  };
  HadithBackButton.onClick = [this] { BackToHadithList(); };
  HadithResultsSizeButton.onClick = [this] { ToggleHadithResultsSize(); };
  CommentarySizeButton.onClick = [this] { ToggleCommentarySize(); };
  NextHadithResultButton.onClick = [this] { NextHadithResult(true); };
  HadithSendButton.onClick = [this] { ToggleHadithSending(); };
  CommentarySendButton.onClick = [this] { SendCommentaryExcerpt(); };
}

void HadithSearchPanel::ShowResultView(bool visible) {
  for (tovimo::ui::Control* control :
       std::initializer_list<tovimo::ui::Control*>{&HadithResults, &HadithResultsSizeButton, &HadithBackButton}) {
    control->SetVisible(visible);
    if (visible) SetWindowPos(control->hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  }
  context_.view.HadithTree.SetVisible(!visible);
}

void HadithSearchPanel::ToggleHadithResultsSize() {
  const bool narrow = HadithResults.Bounds().width == narrowResults_.width;
  HadithResults.SetBounds(narrow ? wideResults_ : narrowResults_);
}

void HadithSearchPanel::ToggleCommentarySize() {
  tovimo::ui::RichTextBox& commentary = context_.view.CommentaryView;
  const bool narrow = commentary.Bounds().width == narrowCommentary_.width;
  commentary.SetBounds(narrow ? wideCommentary_ : narrowCommentary_);
  if (narrow) SetWindowPos(commentary.hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

}  // namespace hadith
