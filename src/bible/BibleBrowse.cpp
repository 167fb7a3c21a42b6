// Browsing: the book lists, the book, chapter and verse choices, the testament filter, the translation switch
// and the verse list's selection and double click.
#include "bible/BibleData.h"
#include "bible/BibleCommentary.h"
#include "bible/BiblePanel.h"
#include "bible/BibleReference.h"
#include "bible/BibleTexts.h"
#include "bible/BibleTranslation.h"

namespace bible {

namespace {

// Cuts spaces only, not tabs or line breaks. For "  ab " first is 2 and the last non-space is 3,
// so substr(2, 2) gives "ab"; text of spaces alone gives an empty string.
std::wstring Trimmed(const std::wstring& text) {
  const auto first = text.find_first_not_of(L' ');
  if (first == std::wstring::npos) return L"";
  return text.substr(first, text.find_last_not_of(L' ') - first + 1);
}

// Writes a chooser's edit field only: no chooser operation runs.
void ShowText(tovimo::ui::ComboBox& chooser, const std::wstring& text) {
  if (chooser.Text() != text) SetWindowTextW(chooser.hwnd(), text.c_str());
}

}  // namespace

std::optional<std::wstring_view> BiblePanel::ChosenColumn() const {
  return BibleTranslationColumn(BibleTranslations.Text());
}

// Number and short name change together, because the verse queries take both from the context.
void BiblePanel::SetCurrentBibleBook(const BookRow& book) {
  context_->CurrentBibleBookNum = book.number;
  context_->CurrentBibleBookName = book.shortName;
}

// A number that matches no book leaves the current book as it was.
void BiblePanel::SetCurrentBibleBookNumber(const std::wstring& number) {
  if (auto book = BibleData(context_->connection, context_->recordset).BookByNumber(number))
    SetCurrentBibleBook(*book);
}

// The counter is above zero just while the selection is set, which marks the change as made by
// code. Being a count and not a flag, it stays raised through nested calls until the outermost one
// ends.
void BiblePanel::SelectRow(int index) {
  ++selectingFromCode_;
  BibleVerseList.SetSelectedIndex(index);
  --selectingFromCode_;
}

void BiblePanel::ShowRows(std::vector<VerseRow> rows) {
  BibleVerseList.SetRows(std::move(rows));
  if (BibleVerseList.RowCount() > 0) SelectRow(0);
}

// After a refill: the row of the last selected verse when the list has it, else the first row.
void BiblePanel::ReselectLastVerse() {
  BibleVerseList.Focus();
  int row = BibleVerseList.RowCount() > 0 ? 0 : -1;
  for (int i = 0; i < BibleVerseList.RowCount(); ++i) {
    // The text cell is left out of the comparison: after a translation switch the same verse
    // carries different text. Book here means the short name, as SelectBibleVerse stored it.
    if (BibleVerseList.Cell(i, 2) == lastVerse_.verse && BibleVerseList.Cell(i, 1) == lastVerse_.chapter &&
        BibleVerseList.Cell(i, 0) == lastVerse_.book) {
      row = i;
      break;
    }
  }
  // An empty list arrives here with -1, which stands for no selection.
  SelectRow(row);
  if (row >= 0) BibleVerseList.EnsureVisible(row);
}

// Refilled on every run of FillSuraAndBibleLists (room commands among them): the chooser keeps the book it showed.
void BiblePanel::FillBibleBookLists() {
  // Has to be read before the chooser is cleared below, as the text is put back at the end.
  const std::wstring shown = BibleBookChooser.Text();
  BibleBookList.Clear();
  BibleBookChooser.Clear();
  BibleBookNames.Clear();
  BibleBookNumbers.Clear();
  {
    // Each list redraws once, not once per book.
    tovimo::ui::Control::Filling list(BibleBookList), chooser(BibleBookChooser), names(BibleBookNames),
        numbers(BibleBookNumbers);
    // All four lists are filled in one order, so an index in BibleBookNames points to the same
    // book in BibleBookNumbers. SyncBibleBookNumber depends on this.
    for (const BookRow& book : BibleData(context_->connection, context_->recordset).Books()) {
      BibleBookList.AddRow({book.arabicName});
      BibleBookChooser.AddItem(book.arabicName);
      BibleBookNames.AddItem(book.shortName);
      BibleBookNumbers.AddItem(book.number);
    }
  }
  // An empty chooser, as on a first fill, starts with the first book's name.
  ShowText(BibleBookChooser, shown.empty() ? std::wstring(kFirstBookName) : shown);
  FillBibleCollections();
}

// Makes the typed or picked name the current book, then lists its verses and chapters from the
// context. A name that matches no book keeps the previous current book, and the lists are filled
// for that one. The two verse choosers stay empty until a chapter is chosen.
void BiblePanel::ChooseBibleBook() {
  BibleVerseList.Clear();
  BibleChapterChooser.Clear();
  BibleFromVerse.Clear();
  BibleToVerse.Clear();
  BibleVerseOut.SetText(L"");
  BibleData data(context_->connection, context_->recordset);
  if (auto book = data.BookByArabicName(Trimmed(BibleBookChooser.Text()))) SetCurrentBibleBook(*book);
  ShowRows(data.BookVerses(context_->CurrentBibleBookNum, context_->CurrentBibleBookName, ChosenColumn(), true));
  for (const std::wstring& chapter : data.Chapters(context_->CurrentBibleBookNum)) BibleChapterChooser.AddItem(chapter);
}

void BiblePanel::ChooseBibleVerse() {
  BibleData data(context_->connection, context_->recordset);
  ShowRows(data.OneVerse(context_->CurrentBibleBookNum, context_->CurrentBibleBookName, BibleChapterChooser.Text(),
                         BibleFromVerse.Text(), ChosenColumn()));
}

void BiblePanel::ChooseBibleChapter() {
  BibleVerseList.Clear();
  BibleFromVerse.Clear();
  BibleToVerse.Clear();
  const std::wstring chapter = BibleChapterChooser.Text();
  // In commentary mode the verse list and verse choosers stay cleared; just the commentary is
  // moved.
  if (BibleCommentaryMode.Checked()) {
    BibleCommentaryView.SetText(L"");
    // The commentary goes to the chapter's first entry by its position in id order; a chapter without entries
    // leaves the number as it was.
    if (auto position = ChapterEntryPosition(context_->connection, context_->recordset,
                                             context_->CurrentBibleBookNum, chapter))
      CommentaryEntryNumber.SetText(std::to_wstring(*position));
    if (context_->pagingButtonClick) context_->pagingButtonClick(8);
    // Puts back the chapter read at the start, in case the callback changed the chooser.
    ShowText(BibleChapterChooser, chapter);
    return;
  }
  BibleData data(context_->connection, context_->recordset);
  const auto rows = data.ChapterVerses(context_->CurrentBibleBookNum, context_->CurrentBibleBookName, chapter,
                                       ChosenColumn());
  // ShowRows takes its own copy, since the rows are needed again for the verse choosers below.
  ShowRows(rows);
  for (const VerseRow& row : rows) {
    BibleFromVerse.AddItem(row.verse);
    BibleToVerse.AddItem(row.verse);
  }
}

void BiblePanel::FilterBibleTestament() {
  BibleBookList.Clear();
  BibleBookChooser.Clear();
  BibleChapterChooser.Clear();
  BibleFromVerse.Clear();
  BibleToVerse.Clear();
  const std::wstring chosen = BibleTestaments.Text();
  const Testament testament = chosen == kOldTestament   ? Testament::Old
                              : chosen == kNewTestament ? Testament::New
                                                        : Testament::Both;
  // Text that is none of the three choices also came out as Both above. Returning here leaves the
  // lists empty instead of filling them with every book.
  if (chosen != kBothTestaments && testament == Testament::Both) return;
  // Only the visible list and the chooser are narrowed; BibleBookNames and BibleBookNumbers keep
  // their full, matching contents.
  for (const BookRow& book : BibleData(context_->connection, context_->recordset).Books(testament)) {
    BibleBookList.AddRow({book.arabicName});
    BibleBookChooser.AddItem(book.arabicName);
  }
}

void BiblePanel::SyncBibleBookNumber() { BibleBookNumbers.SetSelectedIndex(BibleBookNames.SelectedIndex()); }

void BiblePanel::PickBibleBook() {
  const int row = BibleBookList.SelectedIndex();
  // With no row selected the chooser keeps its text, and ChooseBibleBook works from that.
  if (row >= 0) ShowText(BibleBookChooser, BibleBookList.Cell(row, 0));
  ChooseBibleBook();
}

void BiblePanel::FindBibleBook() {
  std::vector<std::wstring> names;
  for (int i = 0; i < BibleBookNames.Count(); ++i) names.push_back(BibleBookNames.Item(i));
  // The bible:: prefix is needed: inside the class the plain name would find this method, not the
  // free function.
  BibleBookNames.SetSelectedIndex(bible::FindBibleBook(names, RefBook.Text()));
  if (BibleBookNames.SelectedIndex() < 0) BibleBookNumbers.SetSelectedIndex(-1);
}

// Reloads whichever view is active in the new translation. Search mode comes before collections
// mode, then a chosen chapter, and the whole current book is the fallback.
void BiblePanel::ChooseBibleTranslation() {
  BibleVerseOut.SetText(L"");
  BibleTranslationsMirror.SetSelectedIndex(BibleTranslations.SelectedIndex());
  BibleVerseList.Clear();
  if (BibleSearchMode.Checked()) {
    SearchBible();
  } else if (BibleCollectionsMode.Checked()) {
    BibleChooserClick(4);
  } else if (!BibleChapterChooser.Text().empty()) {
    BibleChooserClick(3);
  } else {
    BibleData data(context_->connection, context_->recordset);
    ShowRows(data.BookVerses(context_->CurrentBibleBookNum, context_->CurrentBibleBookName, ChosenColumn(), false));
  }
  // The order matters: this looks up the verse kept in lastVerse_, and SelectBibleVerse then
  // overwrites lastVerse_ from the selected row and rewrites the output line with the new text.
  ReselectLastVerse();
  SelectBibleVerse();
}

void BiblePanel::SyncBibleTranslation() {
  BibleTranslations.SetSelectedIndex(BibleTranslationsMirror.SelectedIndex());
}

void BiblePanel::SelectBibleVerse() {
  const int row = BibleVerseList.SelectedIndex();
  if (row < 0) return;
  const std::wstring book = BibleVerseList.Cell(row, 0), chapter = BibleVerseList.Cell(row, 1),
                     verse = BibleVerseList.Cell(row, 2), text = BibleVerseList.Cell(row, 3);
  // Translation T with book B, chapter 1, verse 3 gives "[T][B.1.3][text]".
  BibleVerseOut.SetText(L"[" + BibleTranslations.Text() + L"][" + book + L"." + chapter + L"." + verse + L"][" + text +
                        L"]");
  // The current book follows the selected row, as a collection can list verses of several books.
  if (auto found = BibleData(context_->connection, context_->recordset).BookByShortName(book)) {
    SetCurrentBibleBook(*found);
    SelectedBibleBookNum = found->number;
    ShowText(BibleBookChooser, found->arabicName);
  }
  // Goes through ShowText so that ChooseBibleChapter does not run and refill the list the row was
  // just picked from.
  ShowText(BibleChapterChooser, chapter);
  SelectedBibleVerseNum = verse;
  lastVerse_ = {book, chapter, verse, text};
}

// Leaves the collections view for the whole chapter of the current book. It relies on
// SelectBibleVerse having set book, chapter and lastVerse_, so that the picked verse is selected
// again among its neighbours.
void BiblePanel::ShowBibleChapter() {
  BibleCollectionsMode.SetChecked(false);
  BibleData data(context_->connection, context_->recordset);
  ShowRows(data.ChapterVerses(context_->CurrentBibleBookNum, context_->CurrentBibleBookName,
                              BibleChapterChooser.Text(), ChosenColumn()));
  ReselectLastVerse();
}

// The selected verse's fields are brought up to date before the menu opens.
void BiblePanel::ShowBibleVerseMenu() {
  SelectBibleVerse();
  verseMenu.Popup();
}

}  // namespace bible
