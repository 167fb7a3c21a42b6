#pragma once
// The Bible page of the main window: the book, chapter and verse choosers, the translations, the verse list and
// its outgoing text, the view modes (commentary, collections, search), the senders and the collection buttons.
#include <windows.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bible/AbbreviationsWindow.h"
#include "bible/BibleModes.h"
#include "bible/BibleRows.h"
#include "bible/VerseList.h"
#include "bible/VerseMenu.h"
#include "bridge/client/RoomState.h"
#include "bridge/richtext/CompositionBuffers.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "posting/styles/PostStyleValues.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/ListView.h"
#include "ui/RichTextBox.h"
#include "ui/TextBox.h"

namespace support {
class BiblePanelControls;
}

namespace bible {

// What the page uses of the main window and its neighbours.
struct BiblePanelContext {
  bridge::RoomState& room;
  std::function<std::wstring()> roomChooserText;  // the room posts go to
  bridge::CompositionBuffers& buffers;
  std::function<posting::PostStyleValues()> postStyles;  // the presets window's values at this moment
  db::Connection& connection;
  db::Recordset& recordset;
  db::Recordset& searchRecordset;
  db::Recordset& commentaryRecordset;  // kept open by ResetPagingCursors
  std::wstring& CurrentBibleBookNum;
  std::wstring& CurrentBibleBookName;
  std::function<HWND()> mainWindow;  // owner of the abbreviations window
  // The navigation dispatchers; the page's commentary buttons and the chapter choice run their elements.
  std::function<void(int index)> pagingButtonClick, pageAndViewButtonClick;
};

class BiblePanel {
 public:
  BiblePanel();
  ~BiblePanel();
  BiblePanel(const BiblePanel&) = delete;
  BiblePanel& operator=(const BiblePanel&) = delete;

  bool Create(HWND parent, const tovimo::ui::Rect& bounds);
  void Connect(BiblePanelContext context);
  tovimo::ui::Form& form() { return form_; }

  // Start-up: the lists' layout, the translation chosen first, the verse menu's load. When the database opens only
  // after the start-up, the menu's load runs again: it takes the collections, and chooses the first one unless
  // verses are listed or a verse written out meanwhile.
  void PrepareLists();
  void ChooseFirstTranslation();
  // Loads the verse menu, whose load runs LoadVerseMenuWindow.
  void LoadVerseMenu();
  void LoadVerseMenuWindow();

  // Books and choosers.
  void FillBibleBookLists();  // the Bible part of FillSuraAndBibleLists
  void ChooseBibleBook();
  void ChooseBibleVerse();
  void ChooseBibleChapter();
  void FilterBibleTestament();
  void SyncBibleBookNumber();
  void PickBibleBook();
  void FindBibleBook();  // change of RefBook
  void BibleChooserClick(int index);
  void BibleListClick(int index);

  // Translations and the verse list.
  void ChooseBibleTranslation();
  void SyncBibleTranslation();
  void SelectBibleVerse();
  void ShowBibleChapter();
  void ShowBibleVerseMenu();

  // The view modes, by their Check1 index.
  void BibleSwitchClick(int index);

  // Senders, search and collections: the elements of BibleButtons.
  void BibleButtonClick(int index);
  // The search lets window events run while it reads; false when a newer search started meanwhile and this
  // one listed nothing.
  bool StartBibleSearch();
  bool SearchBible();
  void SendBibleCommentary();
  void SendBibleVerse();
  void AddBibleCollection();
  void RenameBibleCollection();
  void DeleteBibleCollection();
  void ShowBookAbbreviations();
  void FillBibleCollections();
  void ListChosenCollection();
  void AddVerseToCollection(int index);
  void RemoveVerseFromCollections();

  // Commentary, and its paging by the navigation arrays: next stops at the last entry, previous at the first;
  // the go-to takes CommentaryEntryNumber as a position and keeps the entry shown when it names none.
  void ShowBibleCommentary();
  bool CommentaryEntryKey(UINT key);
  void NextBibleCommentary();
  void PreviousBibleCommentary();
  void FirstBibleCommentary();
  void LastBibleCommentary();
  void GoToBibleCommentary();
  // Every occurrence of CommentaryFindWord's word in the commentary, in any case, turns red.
  void FindInBibleCommentary();

  // The room bot's Bible commands.
  void LookupBibleReference(const std::wstring& message);
  void SendBibleVerseAt(int offset);  // "+" 1, "-" -1, "." 0
  void SearchAndSendBibleVerse(const std::wstring& word);

 private:
  // The controls, by the names the handlers use; the tests reach them through their own view.
  friend class ::support::BiblePanelControls;
  tovimo::ui::ListView BibleBookList;
  VerseList BibleVerseList;
  std::array<tovimo::ui::ComboBox, 5> BibleChoosers;  // elements 0 to 4; 5 stands on another page
  tovimo::ui::ComboBox &BibleBookChooser = BibleChoosers[0], &BibleToVerse = BibleChoosers[1],
                       &BibleFromVerse = BibleChoosers[2], &BibleChapterChooser = BibleChoosers[3],
                       &BibleCollectionChooser = BibleChoosers[4];
  std::array<tovimo::ui::ListBox, 7> BibleLists;     // elements 2 to 6 stand here; 0, 1 and 7 on another page
  tovimo::ui::ListBox &BibleTranslations = BibleLists[2], &BibleTestaments = BibleLists[3],
                      &BibleTranslationsMirror = BibleLists[4], &BibleBookNames = BibleLists[5],
                      &BibleBookNumbers = BibleLists[6];
  tovimo::ui::TextBox BibleVerseOut, BibleSearchText, RefBook, RefChapter, RefVerse, CommentaryEntryNumber,
      CommentaryFindWord;
  tovimo::ui::RichTextBox BibleCommentaryView;
  tovimo::ui::CheckBox BibleAutoAdvance, BibleCommentaryMode, BibleCollectionsMode, BibleSearchMode;
  std::array<tovimo::ui::Button, 14> BibleButtons;  // 4, 7, 8, 9, 10, 11, 13 stand here
  // The commentary's navigation elements: PageAndViewButton 6 and PagingButton 7 to 11 (8 is never shown).
  tovimo::ui::Button PreviousCommentaryButton, NextCommentaryButton, GoToCommentaryButton, FindCommentaryButton,
      LastCommentaryButton, FirstCommentaryButton;
  VerseMenu verseMenu;
  AbbreviationsWindow abbreviationsWindow;

  // Bible state of the main window that only this page reads.
  std::wstring SelectedBibleBookNum, SelectedBibleVerseNum, BibleCollectionId;

  void CreateControls();
  void Wire();
  std::optional<std::wstring_view> ChosenColumn() const;
  // The current book's number and short name, always set together from one row of table bible.
  void SetCurrentBibleBook(const BookRow& book);
  void SetCurrentBibleBookNumber(const std::wstring& number);
  // Lists rows in place of the verse list's; its first row is selected, and selecting it from code runs nothing.
  void ShowRows(std::vector<VerseRow> rows);
  void SelectRow(int index);
  void ReselectLastVerse();
  void ApplyModeControls();
  void ToggleBibleMode(BibleMode mode);
  void RefreshVerseMenu();
  std::optional<std::int64_t> ChosenCollectionId() const;
  void NotStored();
  void Post(tovimo::ui::RichTextBox& box);

  std::unique_ptr<BiblePanelContext> context_;
  tovimo::ui::Form form_;
  std::vector<std::unique_ptr<tovimo::ui::Label>> labels_;
  PageControls modeControls_;
  bool applyingModes_ = false;
  int selectingFromCode_ = 0;
  VerseRow lastVerse_;  // the verse row selected last; a refill selects it again
  std::wstring commentaryBook_, commentaryChapter_;  // the book (Arabic name) and chapter of the entry shown
  std::uint64_t searches_ = 0;  // the searches started, so an older one that ends late lists nothing
  std::vector<Collection> collections_;          // the chooser's items, row for row
  std::vector<std::int64_t> listedMemberRows_;   // biblecol2 rowids of a listed collection, row for row
};

}  // namespace bible
