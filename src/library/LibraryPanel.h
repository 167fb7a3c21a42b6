#pragma once
// The library's panel of the main window: the chooser, the table of contents, the page reader with its paging
// buttons and marks box, the search with its hit list, and the passage sender.
#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bridge/client/RoomState.h"
#include "bridge/client/PostToRoom.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "library/LibraryCatalogue.h"
#include "library/NavigationArrays.h"
#include "ui/ColorSwatch.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/OptionGroup.h"
#include "ui/RichTextBox.h"
#include "ui/SettingBinder.h"
#include "ui/TextBox.h"
#include "ui/TreeView.h"

namespace support {
class LibraryPanelControls;
}

namespace library {

// What the panel uses of the main window and its neighbours.
struct LibraryPanelContext {
  bridge::RoomState* room = nullptr;
  std::function<std::wstring()> roomChooserText;  // the room posts go to
  db::Connection* connection = nullptr;
  db::Recordset* pageRecordset = nullptr;
  // Shows a notice to the user; a message box with right-aligned text when not set.
  std::function<void(const wchar_t* text, const wchar_t* title)> notify;
  // Lets pending window events run during a long scan.
  std::function<void()> pumpEvents;
  // The title of the editor's plain message boxes.
  std::wstring applicationTitle;
  // Shows a plain message of the editor; a message box with applicationTitle when not set.
  std::function<void(const wchar_t* text)> editorNotify = {};
};

class LibraryPanel {
 public:
  bool Create(HWND parent, const tovimo::ui::Rect& bounds);
  void Connect(LibraryPanelContext context);
  // Names the control that holds the library's main setting, the passage colour.
  void BindSettings(tovimo::ui::SettingBinder& binder);
  // Hands the panel's paging buttons and boxes to the navigation arrays.
  void JoinNavigation(NavigationArrays& arrays);
  tovimo::ui::Form& form() { return form_; }

  // The start-up's steps on the panel: the chooser's entries, the tree mirrored with its pictures and its root
  // opened, the page's right alignment.
  void FillChooser();
  void MirrorTree();
  void SetTreeImages(const tovimo::ui::ImageList& images);
  void ExpandRoot();
  void AlignPageRight();

  // Trees (the start-up's library half and the chooser).
  void AddLibraryRoot();  // the start-up's root "Main"
  // No entry was chosen since the start-up: the tree is the start-up's, with the articles.
  bool ShowsStartupTree() const { return LibraryChooser.SelectedIndex() < 0; }
  // The entry chosen read nothing, the database closed: its tree holds no more than its root, the page no text
  // the person wrote. It is chosen again.
  void ChooseEntryReadInVain();
  void AddTopicNodes();
  void AddArticleNodes();
  void ChooseLibraryEntry();
  void ExpandLibraryTree();
  void CollapseBookTree();

  // Reader.
  void ShowLibraryNode(const std::wstring& key);
  void ShowBookPage();
  void GoToBookPage();
  void NextBookPage();
  void PreviousBookPage();
  void FirstBookPage();
  void LastBookPage();
  void ToggleBookPageWidth();
  // The marks box: ticked, the shown page without its vowel marks; unticked, the page as it was last put in.
  void ToggleBookDiacritics();

  // Search.
  void SearchLibrary();
  void ShowLibraryHit();
  void CloseLibraryHits();
  void ChooseIndexScope();

  // Passage.
  void SendLibraryPassage();

  // Opens the topic and article editor over the main window; returns when it closes.
  void ShowArticleEditor();

  enum Scope { ScopePage = 0, ScopeIndex = 1, ScopeBook = 2 };

 private:
  // The tests reach the controls through their own view.
  friend class ::support::LibraryPanelControls;
  tovimo::ui::ComboBox LibraryChooser;
  tovimo::ui::TreeView LibraryTreeView;
  HWND LibraryTree = nullptr;  // the same tree's window
  tovimo::ui::RichTextBox LibraryPage;
  tovimo::ui::TextBox LibrarySearchWord, BookPageNumber, BookVolume;  // navigation boxes 0, 1, 4
  tovimo::ui::Button LibrarySearchButton;
  tovimo::ui::OptionGroup LibraryScope;
  tovimo::ui::ListBox LibraryHits;  // its tip repeats the line last clicked
  tovimo::ui::Button LibraryHitsBack;
  // Elements of the navigation arrays (JoinNavigation).
  tovimo::ui::Button CollapseButton, GoToBookPageButton, NextBookPageButton, FirstBookPageButton, LastBookPageButton,
      PreviousBookPageButton, BookPageWidthButton, ArticleEditorButton;
  tovimo::ui::Button ExpandButton;
  tovimo::ui::ColorSwatch PassageBookColour, PassageColour;
  tovimo::ui::ComboBox PassageSize;
  tovimo::ui::CheckBox PassageBold;
  tovimo::ui::CheckBox StripBookDiacritics;
  tovimo::ui::Button SendPassageButton;
  tovimo::ui::RichTextBox PassagePostBuffer;  // hidden

  // The plain text of LibraryPage as last put in.
  std::wstring BookPageText;

  const LibraryEntry* ChosenEntry() const;
  // The page recordset, or a closed one while the panel is not connected.
  db::Recordset& Pages();
  void Notify(const wchar_t* text, const wchar_t* title);
  void ClearTree();
  bool AddNode(const std::wstring& parentKey, const std::wstring& key, const std::wstring& text, int image);
  void SelectNode(const std::wstring& key);
  void LoadArticlesTree(const wchar_t* rootText);
  void ColorBookPage();
  // The row whose id is given, in the chosen book's pages: its position from 1.
  std::optional<std::int64_t> PagePosition(std::int64_t id);
  void PageTo(std::int64_t id);

  LibraryPanelContext context_;
  tovimo::ui::Form form_;
  tovimo::ui::Label colourLabel_, searchLabel_, pageLabel_, volumeLabel_;
  // Keys of the tree's nodes in the order they were added, and each one's parent's place in that order.
  std::vector<std::wstring> nodeKeys_;
  std::vector<int> nodeParents_;
  // The hits of the last whole-entry search with the entry they came from.
  std::vector<std::int64_t> hitIds_;
  const LibraryEntry* hitEntry_ = nullptr;
  const LibraryEntry* pagesEntry_ = nullptr;  // the entry whose pages the page recordset holds
  // The entry BookPageText, the page or article shown last, came from.
  const LibraryEntry* shownEntry_ = nullptr;
  std::uint64_t searchGeneration_ = 0;
  int pageWidthTwips_ = 7575;
  tovimo::ui::Rect pageBounds_;
  HWND toolTips_ = nullptr;
};

}  // namespace library
