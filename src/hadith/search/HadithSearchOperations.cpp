// What the hadith search's controls do: the search in its four modes, the detail of a result, the list's
// buttons and the arming of the timed posts.
#include "bridge/richtext/RichTextRoutines.h"
#include "db/ReadAside.h"
#include "hadith/HadithTexts.h"
#include "hadith/search/HadithSearchPanel.h"
#include "hadith/search/IndexScan.h"
#include "hadith/search/ListSearch.h"
#include "hadith/search/ResultDetail.h"
#include "hadith/search/SearchMode.h"

namespace hadith {
namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);

}  // namespace

void HadithSearchPanel::EmptyHadithView(bool narrator) {
  // Counts each emptying, so that ShowHadithResult can tell whether the view was emptied again
  // while it was working.
  ++viewChanges_;
  HadithCollectionsPanel& v = context_.view;
  for (tovimo::ui::RichTextBox* box : {&v.HadithText, &v.CommentarySource, &v.CommentaryView}) box->SetText(L"");
  v.HadithRecordNumber.SetText(L"");
  for (tovimo::ui::Label* label : {&v.HadithNumber, &v.HadithChapter, &v.HadithKitab, &v.HadithCommentaryTitle,
                                   &v.HadithSource, &v.HadithGrade, &v.HadithGrader, &v.HadithCollectionTitle})
    label->SetText(L"");
  if (narrator) HadithNarrator.SetText(L"");
}

// True tells SearchFromRoom that it may go on to a result; an empty word or an overtaken search
// gives false. Highlight keeps the shown hadith, since it colours the word in that very text,
// while the other modes clear the results and the view even when the word turns out empty.
bool HadithSearchPanel::SearchHadith() {
  const SearchMode mode = SearchModeOf(HadithSearchMode.Text());
  const std::wstring word = HadithSearchWord.Text();
  // This search's ticket: if search 5 is waiting for its rows when search 6 starts, 5 finds
  // searches_ at 6 and drops what it found.
  const auto search = ++searches_;
  if (mode == SearchMode::Highlight) {
    bridge::ColorWords(context_.view.HadithText, word, kRed);
  } else {
    HadithResults.Clear();
    EmptyHadithView(false);
  }
  if (word.empty()) {
    MessageBoxW(form_.hwnd(), kEmptyWordMessage, kEmptyWordTitle,
                MB_OK | MB_ICONINFORMATION | MB_RIGHT | MB_RTLREADING);
    return false;
  }
  switch (mode) {
    case SearchMode::Index: SearchIndex(word); break;
    case SearchMode::Graded:
    case SearchMode::NineBooks: {
      ShowResultView(true);
      HadithResultRows rows = FindRows(mode, word);
      // A search started while this one ran has the last word.
      if (search != searches_) return false;
      HadithResults.SetRows(std::move(rows));
      break;
    }
    case SearchMode::Highlight:
    case SearchMode::None: break;
  }
  return true;
}

// The list modes read whole tables: they run on a worker with a read-only connection of their own while the
// window keeps answering.
HadithResultRows HadithSearchPanel::FindRows(SearchMode mode, const std::wstring& word) {
  // Mode and word are captured as copies and the search uses the connection handed to it, so the
  // worker touches neither the controls nor context_.connection.
  return db::ReadAside(context_.connection, [mode, word](db::Connection& own) {
    return mode == SearchMode::Graded ? SearchGradedBooks(word, own) : SearchNineBooks(word, own);
  });
}

void HadithSearchPanel::SearchIndex(const std::wstring& word) {
  ShowResultView(false);
  tovimo::ui::TreeView& tree = context_.view.HadithTree;
  const std::wstring selected = tree.SelectedKey();
  // The selected node's index is the starting point, or 0 when nothing is selected. A miss leaves
  // the tree's selection as it was.
  auto hit = ScanTreeIndex(tree.Count(), selected.empty() ? 0 : tree.Index(selected), word,
                           [&tree](int index) { return tree.TextAt(index); });
  if (!hit) return;
  const std::wstring key = tree.KeyAt(hit->index);
  if (hit->colourRed) tree.SetForeColor(key, kRed);
  tree.SetSelectedKey(key);
}

void HadithSearchPanel::ShowHadithResult() {
  EmptyHadithView(true);
  HadithCollectionsPanel& v = context_.view;
  v.HadithText.SetSelStart(0);
  const HadithResultRow* row = HadithResults.SelectedRow();
  if (!row) return;
  // Must be read after EmptyHadithView, which raises the counter itself; a value read earlier
  // would never match below and the commentary would not be shown.
  const std::uint64_t change = viewChanges_;
  // HadithBkSource is both input and output: its present text goes into the lookup and is replaced
  // by the detail's below.
  const ResultDetail detail = DetailOfResult(*row, HadithBkSource.Text(), context_.connection);
  v.HadithText.SetText(detail.text);
  v.HadithNumber.SetText(detail.number);
  v.HadithChapter.SetText(detail.chapter);
  v.HadithCommentaryTitle.SetText(detail.commentaryTitle);
  v.HadithSource.SetText(detail.source);
  v.HadithGrade.SetText(detail.grade);
  v.HadithGrader.SetText(detail.grader);
  HadithNarrator.SetText(detail.narrator);
  HadithBkSource.SetText(detail.bkSource);
  // The colouring lets events run: a search or another show meanwhile has the last word.
  if (detail.commentary && change == viewChanges_) v.ShowCommentary(*detail.commentary);
}

void HadithSearchPanel::BackToHadithList() {
  EmptyHadithView(true);
  HadithResults.SetVisible(false);
  HadithResultsSizeButton.SetVisible(false);
  HadithResults.Clear();
  HadithBackButton.SetVisible(false);
  context_.view.HadithTree.SetVisible(true);
}

void HadithSearchPanel::NextHadithResult(bool takeFocus) {
  const int count = HadithResults.RowCount();
  if (count == 0) return;
  const int selected = HadithResults.SelectedIndex();
  // Wraps around: with 3 rows, row 0 leads to 1, row 2 back to 0, and no selection (a negative
  // index) to 0.
  const int next = selected < 0 || selected + 1 >= count ? 0 : selected + 1;
  // The flag is up only while the program itself changes the selection; the detail is shown by the
  // explicit call below.
  showingByProgram_ = true;
  HadithResults.SetSelectedIndex(next);
  showingByProgram_ = false;
  if (takeFocus) HadithResults.Focus();
  ShowHadithResult();
}

void HadithSearchPanel::ArmHadithSending() {
  // Does nothing when the timer is already on, no hadith is shown or no room is attached, and then
  // the button keeps its caption.
  if (context_.hadithPostTimerOn() || context_.view.HadithText.Text().empty() || !context_.roomAttached()) return;
  context_.switchHadithPostTimer(true);
  HadithSendButton.SetText(kStopSendingCaption);
}

// The caption tells the person's click what it does: "ايقاف" disarms whatever the view shows.
void HadithSearchPanel::ToggleHadithSending() {
  // The caption is the state tested, not the timer: PostHadith switches the timer off when a
  // series starts but restores the caption only at its end, so a click during a series lands in
  // the disarming branch.
  if (HadithSendButton.Text() != kStopSendingCaption) {
    ArmHadithSending();
    return;
  }
  HadithSendButton.SetText(kHadithSendCaption);
  // This prevents the next tick's series; one already running goes on to its end from the fields
  // it copied at its start.
  context_.switchHadithPostTimer(false);
}

void HadithSearchPanel::SendCommentaryExcerpt() {
  // The selection is only tested here. PostCommentaryExcerpt reads it again after its first
  // header, so the excerpt posted may differ from the one selected at the click.
  if (context_.view.CommentaryView.SelLength() <= 0 || !context_.roomAttached()) return;
  context_.switchCommentaryPostTimer(true);
}

void HadithSearchPanel::SearchFromRoom(const std::wstring& word) {
  if (word.empty()) return;
  HadithSearchWord.SetText(word);
  if (!SearchHadith()) return;
  // The keyboard focus stays where it is, since the request came from the room. When a list search
  // has no hits this returns at once, and the emptied view keeps ArmHadithSending from arming.
  NextHadithResult(false);
  ArmHadithSending();
}

}  // namespace hadith
