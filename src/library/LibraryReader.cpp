// The page reader: opening a node, showing and colouring a page, paging and going to a page, the marks box.
#include <stdexcept>

#include "bridge/richtext/RichTextRoutines.h"
#include "db/RowReader.h"
#include "library/ArticleStore.h"
#include "library/BracketSpans.h"
#include "library/DiacriticMarks.h"
#include "library/GoToNumber.h"
#include "library/LibraryPanel.h"
#include "library/LibraryTexts.h"
#include "library/TreeStepping.h"

namespace library {
namespace {

// A COLORREF keeps red in its low byte and blue in its third, so 128 is a dark red, 0xFF0000 is
// blue and 255 is full red.
constexpr COLORREF kSpanColour = 128, kPhraseColour = 0xFF0000, kTitleColour = 255;

// The first column of the first row of a query with bound values, or nothing.
std::optional<db::Value> FirstValue(db::Connection& connection, const std::wstring& sql,
                                    const std::vector<db::Value>& params) {
  db::Sql query(sql);
  for (const db::Value& param : params) query.Bind(param);
  db::RowReader reader(connection, query);
  // No row gives nothing, while a row holding NULL gives a null Value. ShowLibraryNode therefore
  // tests a heading's link for both.
  if (!reader.Next()) return std::nullopt;
  return reader.Field(0);
}

// "G12" asked with L'G' gives 12; asked with L'F' it gives nothing, as does the root key "Main"
// with either letter. The sign is read too, so "G-3" gives -3, and callers that count from 1 must
// check the range.
std::optional<std::int64_t> KeyNumber(const std::wstring& key, wchar_t letter) {
  if (key.size() < 2 || key[0] != letter) return std::nullopt;
  try {
    return std::stoll(key.substr(1));
  } catch (const std::logic_error&) {  // no number after the letter, or too long a one
    return std::nullopt;
  }
}

}  // namespace

// The id need not exist: with ids 3, 5 and 9, id 5 gives position 2 and id 6 gives 3, the place of
// the next higher id. The result fits the recordset because ChooseLibraryEntry opens it in id
// order.
std::optional<std::int64_t> LibraryPanel::PagePosition(std::int64_t id) {
  const LibraryEntry* entry = ChosenEntry();
  if (!entry || !entry->pageTable) return std::nullopt;
  // The pages stand in ascending id: a row's position is one more than the number of ids below it.
  auto below = FirstValue(*context_.connection, L"SELECT count(*) FROM " + std::wstring(entry->pageTable) + L" WHERE id < ?",
                          {db::Value(id)});
  if (!below) return std::nullopt;
  return below->Int() + 1;
}

// Positions count from 1 and Move counts from the first row, hence the minus one. With ids 3, 5
// and 9, id 10 gives position 4, which is past the three rows, and the current row stays where it
// was.
void LibraryPanel::PageTo(std::int64_t id) {
  db::Recordset& pages = Pages();
  auto position = PagePosition(id);
  if (!position || *position > pages.RecordCount()) return;
  pages.MoveFirst();
  pages.Move(*position - 1);
}

// Shows whatever row the recordset stands on, so callers move first and call this last.
void LibraryPanel::ShowBookPage() {
  db::Recordset& pages = Pages();
  auto id = pages.Field(L"id");
  // Without a current row the page and its number stay as they were.
  if (id) {
    BookPageNumber.SetText(id->Text());
    auto text = pages.Field(L"NASS");
    bridge::SetTxt(LibraryPage, text ? text->Text() : std::wstring());
    shownEntry_ = pagesEntry_;
  }
  // The copy is taken with the vowel marks still in, because ToggleBookDiacritics restores the
  // page from it.
  BookPageText = LibraryPage.Text();
  ColorBookPage();
}

// The spans are offsets into the text as it stands, and colouring changes no characters, so they
// hold through the loop. Phrases are coloured after the brackets, so a phrase inside a bracket
// ends in the phrase colour.
void LibraryPanel::ColorBookPage() {
  for (const TextSpan& span : BracketSpans(LibraryPage.Text())) {
    LibraryPage.SetSelStart(static_cast<int>(span.start));
    LibraryPage.SetSelLength(static_cast<int>(span.length));
    LibraryPage.SetSelColor(kSpanColour);
  }
  LibraryPage.SetSelStart(0);
  for (const wchar_t* phrase : kHeadingPhrases) bridge::ColorWords(LibraryPage, phrase, kPhraseColour);
}

// The key's letter decides what opens: "F" plus an article id, or "G" plus a row of the contents
// table. Anything else leaves the page empty.
void LibraryPanel::ShowLibraryNode(const std::wstring& key) {
  LibraryPage.SetText(L"");
  const std::wstring title = LibraryTreeView.Text(key);
  db::Connection* connection = context_.connection;
  if (!connection) return;
  if (auto id = KeyNumber(key, L'F')) {
    if (auto article = ArticleStore(*connection).ArticleById(*id)) bridge::SetTxt(LibraryPage, article->text);
  } else if (auto row = KeyNumber(key, L'G'); row && *row >= 1) {
    const LibraryEntry* entry = ChosenEntry();
    // In the articles entry the "G" keys belong to topics, which have no page of their own.
    if (entry && entry->kind != EntryKind::Articles) {
      // A heading is opened by its own row: key "G"+n is row n of the table of contents.
      const std::wstring toc = entry->contentsTable, pages = entry->pageTable, link = entry->linkColumn;
      // OFFSET counts from 0, so "G1" skips no rows and "G4" skips three. The rowid order must
      // stay the same as in ContentsRows, or the keys would point at other headings.
      auto target = FirstValue(*connection, L"SELECT " + link + L" FROM " + toc + L" ORDER BY rowid LIMIT 1 OFFSET ?",
                               {db::Value(*row - 1)});
      auto pageId = target && !target->IsNull()
                        ? FirstValue(*connection, L"SELECT id FROM " + pages + L" WHERE " + link + L" = ?", {*target})
                        : std::nullopt;
      if (pageId && !pageId->IsNull()) {
        // The recordset is moved even when the text is read by a separate query below, so that it
        // stands on the page being shown.
        PageTo(pageId->Int());
        if (entry->kind == EntryKind::Book && entry->number != 6) {
          ShowBookPage();
        } else {
          auto text = FirstValue(*connection, L"SELECT NASS FROM " + pages + L" WHERE id = ?", {*pageId});
          LibraryPage.SetText(text ? text->Text() : std::wstring());
          if (entry->number == 6) {
            if (auto part = FirstValue(*connection, L"SELECT part FROM mnhag1 WHERE id = ?", {*pageId}))
              BookVolume.SetText(part->Text());
            if (auto page = FirstValue(*connection, L"SELECT Page FROM mnhag1 WHERE id = ?", {*pageId}))
              BookPageNumber.SetText(page->Text());
          } else {
            BookPageNumber.SetText(pageId->Text());
          }
        }
      }
    }
  }
  BookPageText = LibraryPage.Text();
  // With an empty page no entry is remembered, and SendLibraryPassage falls back to the chooser
  // for its caption.
  shownEntry_ = BookPageText.empty() ? nullptr : ChosenEntry();
  bridge::ColorWords(LibraryPage, title, kTitleColour);
}

void LibraryPanel::GoToBookPage() {
  db::Recordset& pages = Pages();
  // A row comes back counted from 0, as Move needs. When there is none the current row stays, and
  // ShowBookPage writes that row's id over what was typed.
  if (auto row = GoToRow(BookPageNumber.Text(), pagesEntry_ ? pagesEntry_->pageOffset : 0, pages.RecordCount())) {
    pages.MoveFirst();
    pages.Move(*row);
  }
  ShowBookPage();
}

// Entries other than books step through the tree nodes; a book, or no chosen entry, steps through
// the recordset.
void LibraryPanel::NextBookPage() {
  const LibraryEntry* entry = ChosenEntry();
  if (entry && entry->kind != EntryKind::Book) {
    std::wstring selected = LibraryTreeView.SelectedKey();
    for (size_t i = 0; i < nodeKeys_.size(); ++i) {
      if (nodeKeys_[i] != selected) continue;
      // nodeKeys_ and nodeParents_ run in parallel, so the index that TreeShape works out from the
      // parents also picks the key.
      const std::wstring& next = nodeKeys_[static_cast<size_t>(TreeShape(nodeParents_).Next(static_cast<int>(i)))];
      SelectNode(next);
      SetFocus(LibraryTree);
      // SelectNode only marks the node, so the page has to be opened by this call.
      ShowLibraryNode(next);
      return;
    }
    return;
  }
  db::Recordset& pages = Pages();
  pages.MoveNext();
  // Stepping past the end leaves no current row; going back to the last one makes Next on the last
  // page show it again.
  if (pages.Eof()) pages.MoveLast();
  ShowBookPage();
}

void LibraryPanel::PreviousBookPage() {
  const LibraryEntry* entry = ChosenEntry();
  if (entry && entry->kind != EntryKind::Book) {
    std::wstring selected = LibraryTreeView.SelectedKey();
    for (size_t i = 0; i < nodeKeys_.size(); ++i) {
      if (nodeKeys_[i] != selected) continue;
      const std::wstring& previous =
          nodeKeys_[static_cast<size_t>(TreeShape(nodeParents_).Previous(static_cast<int>(i)))];
      SelectNode(previous);
      SetFocus(LibraryTree);
      ShowLibraryNode(previous);
      return;
    }
    return;
  }
  db::Recordset& pages = Pages();
  pages.MovePrevious();
  // The same at the front: before the first row there is nothing to show, so the first page is
  // shown again.
  if (pages.Bof()) pages.MoveFirst();
  ShowBookPage();
}

// First and Last act on the recordset whatever the kind of entry, unlike Next and Previous.
void LibraryPanel::FirstBookPage() {
  Pages().MoveFirst();
  ShowBookPage();
}

void LibraryPanel::LastBookPage() {
  Pages().MoveLast();
  ShowBookPage();
}

// The stripped text goes in plain, in the page's font.
void LibraryPanel::ToggleBookDiacritics() {
  // Stripping works on the text in the box, but the marks cannot be recovered from it, so clearing
  // the check box goes back to BookPageText.
  if (StripBookDiacritics.Checked())
    bridge::SetTxt(LibraryPage, StripVowelMarks(LibraryPage.Text()));
  else
    LibraryPage.SetText(BookPageText);
}

}  // namespace library
