// Verse collections on the Bible page: the chooser, the listing of a collection, the verse menu window's load and
// items, and the add, rename and delete buttons. Collections are named by their id throughout.
#include "bible/BibleCollections.h"
#include "bible/BiblePanel.h"
#include "bible/BibleTexts.h"
#include "bible/BibleTranslation.h"
#include "db/FailureMessages.h"
#include "ui/Notice.h"

namespace bible {

namespace {

std::optional<std::int64_t> IdOf(const std::wstring& text) {
  if (text.empty()) return std::nullopt;
  std::int64_t id = 0;
  for (wchar_t c : text) {
    if (c < L'0' || c > L'9') return std::nullopt;
    id = id * 10 + (c - L'0');
  }
  return id;
}

}  // namespace

// A change the database did not take is told; the chooser and the list stay as they were.
void BiblePanel::NotStored() {
  tovimo::ui::ShowNotice(BibleCollectionChooser.hwnd(), db::StoreFailedMessage(context_->connection.Error()).c_str());
}

// Refilled on every run of FillSuraAndBibleLists (room commands among them): the chooser keeps the collection it
// showed, or the text typed in it, and lists nothing anew.
void BiblePanel::FillBibleCollections() {
  const auto shownId = ChosenCollectionId();
  const std::wstring shownText = BibleCollectionChooser.Text();
  collections_ = BibleCollections(context_->connection, context_->recordset).All();
  BibleCollectionChooser.Clear();
  for (const Collection& collection : collections_) BibleCollectionChooser.AddItem(collection.name);
  for (size_t i = 0; i < collections_.size(); ++i) {
    if (!shownId || collections_[i].id != *shownId) continue;
    // Selecting by message sends no notification: the collection is shown, not chosen again.
    SendMessageW(BibleCollectionChooser.hwnd(), CB_SETCURSEL, i, 0);
    return;
  }
  if (!shownText.empty()) SetWindowTextW(BibleCollectionChooser.hwnd(), shownText.c_str());
}

// The chosen item's collection; for a typed text the first collection of that name, letter case ignored.
std::optional<std::int64_t> BiblePanel::ChosenCollectionId() const {
  const std::wstring text = BibleCollectionChooser.Text();
  const int index = BibleCollectionChooser.SelectedIndex();
  if (index >= 0 && index < static_cast<int>(collections_.size()) && collections_[static_cast<size_t>(index)].name == text)
    return collections_[static_cast<size_t>(index)].id;
  for (const Collection& collection : collections_)
    if (CompareStringOrdinal(collection.name.c_str(), -1, text.c_str(), -1, TRUE) == CSTR_EQUAL) return collection.id;
  return std::nullopt;
}

void BiblePanel::ListChosenCollection() {
  if (BibleCollectionChooser.Text().empty()) return;
  BibleVerseList.Clear();
  listedMemberRows_.clear();
  if (auto id = ChosenCollectionId()) BibleCollectionId = std::to_wstring(*id);
  const auto id = IdOf(BibleCollectionId);
  if (!id) return;
  const auto members = BibleCollections(context_->connection, context_->recordset).Members(*id, ChosenColumn());
  std::vector<VerseRow> rows;
  for (const CollectionMember& member : members) {
    rows.push_back(member.row);
    listedMemberRows_.push_back(member.rowid);
  }
  if (!members.empty()) SetCurrentBibleBookNumber(members.back().bookNumber);
  ShowRows(rows);
}

void BiblePanel::RefreshVerseMenu() {
  std::vector<std::wstring> names;
  for (const Collection& collection : collections_) names.push_back(collection.name);
  verseMenu.SetCollectionCaptions(names);
}

void BiblePanel::LoadVerseMenu() {
  if (!verseMenu.Loaded()) return verseMenu.Load();
  if (BibleVerseList.RowCount() == 0 && BibleVerseOut.Text().empty()) return LoadVerseMenuWindow();
  RefreshVerseMenu();
}

void BiblePanel::LoadVerseMenuWindow() {
  if (!context_) return;
  // The first collection is chosen and its rows emptied at once: none is shown, so the current book stays the
  // one the choosers show.
  const BookRow shown{context_->CurrentBibleBookNum, context_->CurrentBibleBookName};
  if (BibleCollectionChooser.Count() > 0) BibleCollectionChooser.SetSelectedIndex(0);
  SetCurrentBibleBook(shown);
  RefreshVerseMenu();
  BibleVerseList.Clear();
  listedMemberRows_.clear();
  BibleVerseOut.SetText(L"");
}

void BiblePanel::AddVerseToCollection(int index) {
  if (index < 0 || index >= static_cast<int>(collections_.size())) return;
  const int row = BibleVerseList.SelectedIndex();
  if (row < 0) return;
  const std::int64_t id = collections_[static_cast<size_t>(index)].id;
  BibleCollectionId = std::to_wstring(id);
  if (!BibleCollections(context_->connection, context_->recordset)
           .AddVerse(id, SelectedBibleBookNum, BibleVerseList.Cell(row, 1), BibleVerseList.Cell(row, 2)))
    NotStored();
}

void BiblePanel::RemoveVerseFromCollections() {
  const int row = BibleVerseList.SelectedIndex();
  if (row < 0 || row >= static_cast<int>(listedMemberRows_.size())) return;
  const std::int64_t member = listedMemberRows_[static_cast<size_t>(row)];
  if (!BibleCollections(context_->connection, context_->recordset).RemoveVerse(member)) return NotStored();
  ListChosenCollection();
}

void BiblePanel::AddBibleCollection() {
  const std::wstring name = BibleCollectionChooser.Text();
  if (name.empty()) return;
  if (!BibleCollections(context_->connection, context_->recordset).Add(name)) return NotStored();
  FillBibleCollections();
  RefreshVerseMenu();
}

void BiblePanel::RenameBibleCollection() {
  if (auto id = IdOf(BibleCollectionId))
    if (!BibleCollections(context_->connection, context_->recordset).Rename(*id, BibleCollectionChooser.Text()))
      return NotStored();
  FillBibleCollections();
  RefreshVerseMenu();
}

// The collection the chooser shows (a typed name resolved to its collection), after the user's yes.
void BiblePanel::DeleteBibleCollection() {
  const auto id = ChosenCollectionId();
  if (!id) return;
  const std::wstring question = std::wstring(kDeleteCollectionQuestion) + L" «" + BibleCollectionChooser.Text() + L"»؟";
  if (MessageBoxW(context_->mainWindow ? context_->mainWindow() : nullptr, question.c_str(), kDeleteCollectionTitle,
                  MB_YESNO | MB_ICONQUESTION | MB_RTLREADING | MB_RIGHT) != IDYES)
    return;
  if (!BibleCollections(context_->connection, context_->recordset).Remove(*id)) return NotStored();
  SetWindowTextW(BibleCollectionChooser.hwnd(), L"");
  if (BibleCollectionId == std::to_wstring(*id)) BibleCollectionId.clear();
  FillBibleCollections();
  RefreshVerseMenu();
}

}  // namespace bible
