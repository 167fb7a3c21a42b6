// The elements of BibleButtons: the search, the two senders and the abbreviations; and the room bot's Bible
// commands, which drive them as the user's clicks do.
#include "bible/BibleData.h"
#include "bible/BiblePanel.h"
#include "bible/BibleReference.h"
#include "bible/BibleSearch.h"
#include "bible/BibleTexts.h"
#include "bridge/client/PostToRoom.h"
#include "bridge/richtext/RichTextRoutines.h"
#include "bridge/richtext/RtfBytes.h"
#include "db/ReadAside.h"
#include "posting/styles/PostStyle.h"
#include "posting/styles/PostStyleValues.h"

namespace bible {

// A failure ends the button's operation at the button's own handler, which logs it.
void BiblePanel::BibleButtonClick(int index) {
  if (!context_) return;
  switch (index) {
    case 4: StartBibleSearch(); break;
    case 7: SendBibleCommentary(); break;
    case 8: SendBibleVerse(); break;
    case 9: AddBibleCollection(); break;
    case 10: RenameBibleCollection(); break;
    case 11: DeleteBibleCollection(); break;
    case 13: ShowBookAbbreviations(); break;
    default: break;
  }
}

void BiblePanel::Post(tovimo::ui::RichTextBox& box) {
  bridge::PostToRoom(context_->room, context_->roomChooserText ? context_->roomChooserText() : L"",
                     bridge::RtfBytesAsWide(box.Rtf()));
}

bool BiblePanel::StartBibleSearch() {
  BibleVerseOut.SetText(L"");
  BibleVerseList.Clear();
  return SearchBible();
}

// A short word matches much of the Bible: the search runs on a worker with a read-only connection of its own
// while the window keeps answering, and its hits are listed at once (the list asks for a row as it draws it).
bool BiblePanel::SearchBible() {
  const auto search = ++searches_;
  auto hits = db::ReadAside(context_->connection, [translation = BibleTranslations.Text(),
                                                    word = BibleSearchText.Text()](db::Connection& own) {
    db::Recordset rows, books;
    return bible::SearchBible(own, rows, books, translation, word);
  });
  if (search != searches_) return false;
  if (!hits) return true;
  listedMemberRows_.clear();
  ShowRows(std::move(hits->rows));
  if (!hits->lastBookNumber.empty()) SetCurrentBibleBookNumber(hits->lastBookNumber);
  return true;
}

void BiblePanel::SendBibleCommentary() {
  auto& buffer = context_->buffers.PostBuffer;
  const std::wstring passage = L"[" + BibleCommentaryView.SelText() + L"]";
  // The entry shown names its own book and chapter; the choosers may have moved on since.
  const std::wstring book = commentaryBook_.empty() ? BibleBookChooser.Text() : commentaryBook_;
  const std::wstring chapter = commentaryBook_.empty() ? BibleChapterChooser.Text() : commentaryChapter_;
  const std::wstring reference = L"[" + book + L":" + chapter + L"]";
  const std::wstring source = std::wstring(L"[") + kCommentaryWord + L" " + kCommentatorName + L"]";
  buffer.SetText(passage + reference + source);
  bridge::ColorWords(buffer, reference, 255);
  bridge::ColorWords(buffer, source, 0xFF0000);
  bridge::ColorWords(buffer, passage, 0);
  Post(buffer);
}

void BiblePanel::SendBibleVerse() {
  auto& buffer = context_->buffers.PostBuffer;
  const std::wstring out = BibleVerseOut.Text();
  buffer.SetText(out);
  const int row = BibleVerseList.SelectedIndex();
  const std::wstring text = row >= 0 ? BibleVerseList.Cell(row, 3) : std::wstring();
  const posting::PostStyleValues values = context_->postStyles ? context_->postStyles() : posting::DefaultPostStyleValues();
  bridge::ColorWords(buffer, L"[" + BibleTranslations.Text() + L"]", posting::BibleTranslationColour(values));
  if (row >= 0)
    bridge::ColorWords(buffer, L"[" + BibleVerseList.Cell(row, 0) + L"." + BibleVerseList.Cell(row, 1) + L"." +
                                   BibleVerseList.Cell(row, 2) + L"]",
                       posting::BibleReferenceColour(values));
  bridge::ColorWords(buffer, L"[" + text + L"]", posting::BibleTextColour(values));
  const posting::PostStyle style = posting::BibleVerseStyle(values);
  bridge::SelectWholeText(buffer);
  if (auto size = posting::PostStyleSize(style.sizeText)) buffer.SetSelFontSize(*size);
  buffer.SetSelBold(style.bold);
  buffer.SetSelItalic(style.italic);
  buffer.SetSelUnderline(style.underline);
  buffer.SetSelStart(static_cast<int>(buffer.Text().size()));
  // An empty outgoing text (after a book choice, a search, a mode switch) is no verse to post.
  if (!text.empty() && !out.empty()) Post(buffer);
  if (BibleAutoAdvance.Checked() && BibleVerseList.RowCount() > 0) {
    const int next = row < 0 || row + 1 >= BibleVerseList.RowCount() ? 0 : row + 1;
    SelectRow(next);
    BibleVerseList.Focus();
    SelectBibleVerse();
    BibleVerseList.EnsureVisible(next);
  }
}

void BiblePanel::ShowBookAbbreviations() {
  abbreviationsWindow.ShowModal(context_->mainWindow ? context_->mainWindow() : nullptr,
                   [this] { return BibleData(context_->connection, context_->recordset).Books(); });
}

void BiblePanel::LookupBibleReference(const std::wstring& message) {
  if (!context_) return;
  std::vector<std::wstring> names, numbers;
  for (int i = 0; i < BibleBookNames.Count(); ++i) names.push_back(BibleBookNames.Item(i));
  for (int i = 0; i < BibleBookNumbers.Count(); ++i) numbers.push_back(BibleBookNumbers.Item(i));
  BibleData data(context_->connection, context_->recordset);
  const auto found = ResolveReference(data, names, numbers, message, ChosenColumn());
  if (!found) return;
  const auto words = ParseReference(message);
  RefBook.SetText(words->book);
  RefChapter.SetText(words->chapter);
  RefVerse.SetText(words->verse);
  RefBook.SetText(BibleBookNames.Text());
  listedMemberRows_.clear();
  ShowRows({found->row});
  const VerseRow& row = found->row;
  BibleVerseOut.SetText(L"[" + row.text + L"][" + row.book + L"." + row.chapter + L"." + row.verse + L"][" +
                        BibleTranslations.Text() + L"]");
  SendBibleVerse();
  SelectBibleVerse();
}

void BiblePanel::SendBibleVerseAt(int offset) {
  if (!context_) return;
  if (offset != 0) {
    SelectRow(0);
    BibleVerseList.Focus();
    ShowBibleChapter();
    const int row = BibleVerseList.SelectedIndex();
    if (offset > 0 && row + 1 < BibleVerseList.RowCount()) SelectRow(row + 1);
    if (offset < 0 && row > 0) SelectRow(row - 1);
  }
  // The post is made from the row shown selected, whatever the outgoing text held before the list was refilled.
  SelectBibleVerse();
  BibleAutoAdvance.SetChecked(false);
  SendBibleVerse();
}

void BiblePanel::SearchAndSendBibleVerse(const std::wstring& word) {
  if (!context_) return;
  BibleSearchText.SetText(word);
  if (!StartBibleSearch()) return;
  SelectRow(0);
  BibleVerseList.Focus();
  SelectBibleVerse();
  SendBibleVerse();
}

}  // namespace bible
