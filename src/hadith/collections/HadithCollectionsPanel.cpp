/*
 * Builds the hadith panel's controls, lays them out and connects their events to the methods that
 * choose a collection, show a node and page through graded rows. Create must succeed before the
 * other methods are used, since they work on the controls it makes. The start-up tree comes in two
 * steps: AddStartupRoot puts in the root, and a message posted to the form later fills in the
 * rest. The counter treeFills_ decides whether that later fill is still wanted.
 */
#include "hadith/collections/HadithCollectionsPanel.h"

#include "hadith/HadithTexts.h"
#include "hadith/collections/HadithCollections.h"
#include "hadith/collections/HadithTreeNodes.h"
#include "posting/styles/ToolTips.h"

namespace hadith {
namespace {

using tovimo::ui::Label;
using tovimo::ui::Rect;

constexpr int kTreeWidth = 230, kRow = 22, kCaptionWidth = 80;
// Posted by FillStartupTreeLater and picked up in the form's onMessage handler; the WM_APP range
// keeps it apart from the system's own messages.
constexpr UINT kFillStartupTreeMessage = WM_APP + 1;

}  // namespace

// The form is created hidden, and a failure there returns before any child control is made. The
// controls come first, then the tips that need their window handles, and the event handlers last.
bool HadithCollectionsPanel::Create(HWND parent, const Rect& bounds) {
  if (!form_.Create({.parent = parent, .bounds = bounds, .visible = false})) return false;
  HWND p = form_.hwnd();
  HadithCollectionChooser.Create({p, {8, 8, kTreeWidth, 28}, false, false, 300});
  for (const wchar_t* entry : kHadithCollectionEntries) HadithCollectionChooser.AddItem(entry);
  HadithCollectionChooser.SetSelectedIndex(1);  // before wiring: the first source collection's title, no choice
  HadithTree.Create({.parent = p, .bounds = {8, 40, kTreeWidth, bounds.height - 48}});
  // WS_EX_LAYOUTRTL mirrors the tree so that its root and expanders sit on the right; the other
  // extended style bits are read first and kept.
  SetWindowLongPtrW(HadithTree.hwnd(), GWL_EXSTYLE, GetWindowLongPtrW(HadithTree.hwnd(), GWL_EXSTYLE) | WS_EX_LAYOUTRTL);
  HadithTree.SetImageList(context_.treeImages);
  // The 24 is the left margin, the gap after the tree and the right margin, 8 each: with bounds
  // 1000 wide the view starts at 246, is 746 wide and ends at 992.
  CreateView(p, 8 + kTreeWidth + 8, bounds.width - kTreeWidth - 24, bounds.height);
  ShowGradedNavigation(false);
  GoToRecordButton.SetVisible(false);
  HadithCollectionTitle.SetVisible(false);
  toolTips_ = posting::CreateToolTips(p);
  // Both tips start empty and are registered before Wire, whose text handlers then keep them equal
  // to their labels.
  posting::AddToolTip(toolTips_, HadithGrade.hwnd(), L"");
  posting::AddToolTip(toolTips_, HadithNumber.hwnd(), L"");
  Wire();
  return true;
}

// Lays the view out from top to bottom, with y as the running top edge of the next row. Widths
// follow the panel, while the heights above the commentary are fixed, so the commentary box takes
// whatever height remains.
void HadithCollectionsPanel::CreateView(HWND p, int left, int width, int height) {
  auto caption = [&](Label& label, const wchar_t* text, int x, int y) {
    label.Create({.parent = p, .bounds = {x, y, kCaptionWidth, kRow}, .text = text});
  };
  auto value = [&](Label& label, int x, int y, int w) { label.Create({.parent = p, .bounds = {x, y, w, kRow}}); };
  Label* captions = captionLabels_;
  // The grader and the number share one row, each with half the width for its caption and value.
  const int half = width / 2;
  // A graded collection's title has a row of its own: its hadiths show their chapter too.
  value(HadithCollectionTitle, left, 8, width);
  caption(HadithChapterCaption, kChapterCaption, left, 8 + kRow);
  value(HadithChapter, left + kCaptionWidth, 8 + kRow, width - kCaptionWidth);
  value(HadithKitab, left, 8 + 2 * kRow, width);
  // Three label rows come first: textTop is 8 + 66 + 4 = 78 and textHeight 128, so the rows below
  // the text start at 212.
  const int textTop = 8 + 3 * kRow + 4, textHeight = 150 - kRow;
  HadithText.Create({.parent = p, .bounds = {left, textTop, width, textHeight}, .readOnly = true,
                     .rightToLeft = true});
  int y = textTop + textHeight + 6;
  caption(captions[0], kGradeCaption, left, y);
  value(HadithGrade, left + kCaptionWidth, y, width - kCaptionWidth);
  y += kRow;
  caption(captions[1], kGraderCaption, left, y);
  value(HadithGrader, left + kCaptionWidth, y, half - kCaptionWidth);
  caption(captions[2], kNumberCaption, left + half, y);
  value(HadithNumber, left + half + kCaptionWidth, y, half - kCaptionWidth);
  y += kRow;
  caption(captions[3], kSourceCaption, left, y);
  value(HadithSource, left + kCaptionWidth, y, width - kCaptionWidth);
  y += kRow + 4;
  PreviousRecordButton.Create({.parent = p, .bounds = {left, y, 30, 24}, .text = kPreviousRecordCaption});
  NextRecordButton.Create({.parent = p, .bounds = {left + 34, y, 30, 24}, .text = kNextRecordCaption});
  FirstRecordButton.Create({.parent = p, .bounds = {left + 68, y, 34, 24}, .text = kFirstRecordCaption});
  LastRecordButton.Create({.parent = p, .bounds = {left + 106, y, 34, 24}, .text = kLastRecordCaption});
  HadithRecordNumber.Create({.parent = p, .bounds = {left + 144, y + 1, 60, 22}});
  GoToRecordButton.Create({.parent = p, .bounds = {left + 208, y, 60, 24}, .text = kGoToRecordCaption});
  y += 28;
  value(HadithCommentaryTitle, left, y, width - 130);
  HideCommentaryDiacritics.Create({.parent = p, .bounds = {left + width - 126, y, 126, kRow},
                                   .text = kHideDiacriticsCaption});
  y += kRow + 4;
  // By here y is 336, so the box gets height - 344, which leaves a margin of 8 below; a panel 600
  // high gives it 256.
  const Rect commentary{left, y, width, height - y - 8};
  // This hidden box takes the commentary and its colouring, and the visible box below then
  // receives the finished text.
  CommentarySource.Create({.parent = p, .bounds = commentary, .visible = false, .rightToLeft = true});
  CommentaryView.Create({.parent = p, .bounds = commentary, .readOnly = true, .rightToLeft = true});
}

// The handlers capture this, so the panel must stay at the same address for as long as its
// controls can raise events.
void HadithCollectionsPanel::Wire() {
  HadithCollectionChooser.onSelectionChanged = [this] { ChooseHadithCollection(); };
  HadithTree.onNodeClick = [this](const std::wstring& key) { ShowHadithNode(key); };
  form_.onMessage = [this](UINT msg, WPARAM, LPARAM, LRESULT&) {
    if (msg != kFillStartupTreeMessage) return false;
    // Chosen since: that choice's tree stays.
    if (startupFill_ == treeFills_) FillStartupTree();
    return true;
  };
  HideCommentaryDiacritics.onClick = [this] { ToggleCommentaryDiacritics(); };
  HadithGrade.onTextChanged = [this] { ShowToolTip(HadithGrade); };
  HadithNumber.onTextChanged = [this] { ShowToolTip(HadithNumber); };
  NextRecordButton.onClick = [this] { NextHadithRecord(); };
  PreviousRecordButton.onClick = [this] { PreviousHadithRecord(); };
  FirstRecordButton.onClick = [this] { FirstHadithRecord(); };
  LastRecordButton.onClick = [this] { LastHadithRecord(); };
  GoToRecordButton.onClick = [this] { GoToHadithRecord(); };
  HadithRecordNumber.onKeyDown = [this](UINT key) {
    // Enter alone goes to the typed record; other keys return false and are left to the box.
    if (key != VK_RETURN) return false;
    GoToHadithRecord();
    return true;
  };
}

// The numbers are positions in the shared navigation arrays, where the previous button belongs to
// a different array from the other four.
void HadithCollectionsPanel::JoinNavigation(library::NavigationArrays& arrays) {
  arrays.AdoptPagingButton(1, NextRecordButton);
  arrays.AdoptPagingButton(2, LastRecordButton);
  arrays.AdoptPagingButton(3, FirstRecordButton);
  arrays.AdoptPagingButton(4, GoToRecordButton);
  arrays.AdoptPageAndViewButton(1, PreviousRecordButton);
  arrays.AdoptNavigationBox(2, HadithRecordNumber);
}

void HadithCollectionsPanel::ShowToolTip(Label& label) {
  posting::SetToolTipText(toolTips_, label.hwnd(), label.Text());
}

// Uses the same key and title as AddSourceRoot, so the kitabs added later find their parent and
// the fill can leave out its own root node.
void HadithCollectionsPanel::AddStartupRoot() {
  HadithTree.AddRoot(kSourceRootKey, SourceCollectionOfEntry(2)->title, static_cast<int>(TreePicture::Root));
}

void HadithCollectionsPanel::FillTreeReadInVain() {
  // More than one node means that the fill got its rows, and an empty tree has no fill to repeat.
  if (HadithTree.Count() != 1) return;
  // SelectedIndex is 0-based, so index 1 is chooser entry 2, whose root can stay while the rest is
  // added.
  if (HadithCollectionChooser.SelectedIndex() == 1) return FillStartupTreeLater();
  ChooseHadithCollection();
}

void HadithCollectionsPanel::FillStartupTreeLater() {
  // Raising the counter makes any fill still reading give up, and the value is kept to recognise
  // this request. If it becomes 5 and a collection is chosen before the message arrives,
  // treeFills_ has moved past 5 and the message does nothing.
  startupFill_ = ++treeFills_;
  // Posted rather than sent, so this returns at once and the fill waits for the message loop.
  PostMessageW(form_.hwnd(), kFillStartupTreeMessage, 0, 0);
}

// Entry 2 is the first source collection, and starting at node 1 passes over node 0, its root.
void HadithCollectionsPanel::FillStartupTree() { FillTree(2, 1); }  // the root is there already

// The root is added ahead of all other nodes, so it is found by position, whichever key it has.
void HadithCollectionsPanel::ExpandTreeRoot() { HadithTree.Expand(HadithTree.KeyAt(1)); }

void HadithCollectionsPanel::AlignCommentaryRight() {
  CommentaryView.SetSelAlignment(tovimo::ui::RichTextBox::Align::Right);
}

void HadithCollectionsPanel::AlignTextsRight() {
  using Align = tovimo::ui::RichTextBox::Align;
  CommentaryView.SetSelAlignment(Align::Right);
  HadithText.SetSelAlignment(Align::Right);
  CommentarySource.SetSelAlignment(Align::Right);
}

// The strings are copies taken at the call, so a hadith shown afterwards does not change what the
// caller holds.
HadithCollectionsPanel::ShownHadith HadithCollectionsPanel::ReadShownHadith() const {
  return {.text = HadithText.Text(),
          .selection = HadithText.SelText(),
          .source = HadithSource.Text(),
          .kitab = HadithKitab.Text(),
          .chapter = HadithChapter.Text(),
          .grader = HadithGrader.Text(),
          .number = HadithNumber.Text(),
          .grade = HadithGrade.Text()};
}

}  // namespace hadith
