#pragma once
// The hadith collections' panel of the main window: the collection chooser, the hadith tree, the hadith view with
// its coloured commentary, and the paging through a graded collection.
#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "db/Connection.h"
#include "db/Recordset.h"
#include "hadith/collections/HadithTreeNodes.h"
#include "library/NavigationArrays.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/DelayClock.h"
#include "ui/Form.h"
#include "ui/ImageList.h"
#include "ui/Label.h"
#include "ui/RichTextBox.h"
#include "ui/TextBox.h"
#include "ui/TreeView.h"

namespace support {
class HadithCollectionsPanelControls;
}

namespace hadith {

class HadithSearchPanel;

struct HadithCollectionsContext {
  db::Connection& connection;
  db::Recordset& recordset;
  db::Recordset& gradedRecordset;
  // The main window's pictures of its trees.
  const tovimo::ui::ImageList& treeImages;
  // The main window's reset of its paging recordsets (ResetPagingCursors).
  std::function<void()> resetPagingRecordsets;
  // Another hadith is about to be shown: what others keep of the shown one (the search's narrator) is void.
  std::function<void()> showingAnotherHadith;
  // The clock the commentary colouring's waits are measured with.
  tovimo::ui::DelayClock& delayClock;
};

class HadithCollectionsPanel {
 public:
  explicit HadithCollectionsPanel(HadithCollectionsContext context) : context_(std::move(context)) {}

  // Creates the controls with the chooser's ten entries, showing the first source collection's title without
  // running a choice, and the tree mirrored with the tree pictures; the graded navigation starts hidden.
  bool Create(HWND parent, const tovimo::ui::Rect& bounds);
  tovimo::ui::Form& form() { return form_; }
  // Hands the graded navigation's buttons and its number box to the navigation arrays.
  void JoinNavigation(library::NavigationArrays& arrays);

  // The start-up's tree of the first source collection: its root at once, then its kitabs and its hadiths (a
  // row whose key is taken or whose kitab is missing is skipped), read on a worker, with the root opened.
  // FillStartupTreeLater leaves that fill to the window's message loop, once the start-up has ended; a
  // collection chosen before it runs or while it reads has the last word.
  void AddStartupRoot();
  // A tree that holds its root alone was read while the database was closed, at the start-up or by a choice (the
  // graded books' tree is the program's own): the start-up's collection fills later as above, another collection
  // is chosen again. A tree read from the database stays.
  void FillTreeReadInVain();
  void FillStartupTreeLater();
  void FillStartupTree();
  void ExpandTreeRoot();
  // The start-up's right alignment: of the commentary view early, then of the hadith's and the commentary's
  // boxes together.
  void AlignCommentaryRight();
  void AlignTextsRight();

  // The graded navigation's operations.
  void NextHadithRecord();
  void PreviousHadithRecord();
  void FirstHadithRecord();
  void LastHadithRecord();
  void GoToHadithRecord();
  // Shows the current row of the graded collection named by HadithCollectionTitle.
  void ShowGradedRecord();
  // Colours CommentarySource's "#" … "@" spans red and removes the markers; the hadith search calls it too.
  void ColorCommentaryMarks();
  // Takes the vowel marks out of CommentaryView's text while HideCommentaryDiacritics is checked, and
  // shows the commentary again with its colours when it is cleared.
  void ToggleCommentaryDiacritics();
  // Puts a commentary as read into CommentarySource, colours its marks and copies it into CommentaryView; false
  // when a fill made while the colouring let events run took its place.
  bool ShowCommentary(const std::wstring& text);

  // The shown hadith as the view shows it now, for a reader of the view (the narrator is the search's).
  struct ShownHadith {
    std::wstring text, selection, source, kitab, chapter, grader, number, grade;
  };
  ShownHadith ReadShownHadith() const;
  std::wstring CommentaryText() const { return CommentaryView.Text(); }
  std::wstring CommentarySelection() const { return CommentaryView.SelText(); }

 private:
  // The hadith search shows its hits in the view; the tests reach the controls through their own view.
  friend class HadithSearchPanel;
  friend class ::support::HadithCollectionsPanelControls;
  tovimo::ui::ComboBox HadithCollectionChooser;
  tovimo::ui::TreeView HadithTree;
  tovimo::ui::RichTextBox HadithText, CommentarySource, CommentaryView;
  tovimo::ui::Label HadithGrade, HadithGrader, HadithNumber, HadithSource, HadithChapter, HadithKitab,
      HadithCommentaryTitle, HadithCollectionTitle, HadithChapterCaption;
  tovimo::ui::CheckBox HideCommentaryDiacritics;
  // The graded navigation: paging buttons 1 next, 2 last, 3 first, 4 go to; page and view button 1 previous; the
  // record-number box, navigation box 2.
  tovimo::ui::Button NextRecordButton, LastRecordButton, FirstRecordButton, GoToRecordButton, PreviousRecordButton;
  tovimo::ui::TextBox HadithRecordNumber;

  void CreateView(HWND p, int left, int width, int height);
  void Wire();

  void ChooseHadithCollection();
  void ShowGradedNavigation(bool visible);
  void EmptyView();
  // Reads the tree of a chooser entry and adds its nodes from the given one on, the root opened.
  void FillTree(int entry, size_t from);
  // False when a newer fill started while window events ran between slices.
  bool AddTreeNodes(const std::vector<TreeNode>& nodes, size_t from, std::uint64_t fill);

  void ShowHadithNode(const std::wstring& key);
  void ShowSourceHadith(const SourceCollection& collection, const std::wstring& key);
  void OpenGradedCollection();
  // Before another hadith shows: its record number, its commentary and every label of the view emptied.
  void ClearHadithDetails();
  // The honorific red in the shown hadith, which is then read from its start.
  void ColorHonorific();

  void ColorCommentaryParens();
  void ShowToolTip(tovimo::ui::Label& label);

  template <class Move>
  void MoveGradedRecord(Move&& move);

  HadithCollectionsContext context_;
  tovimo::ui::Form form_;
  tovimo::ui::Label captionLabels_[4];  // grade, grader, number, source
  HWND toolTips_ = nullptr;  // the tips of HadithGrade and HadithNumber, which repeat their captions
  // Counts the fills of CommentarySource, so a colouring that let events run sees a later click's fill.
  std::uint64_t commentaryFills_ = 0;
  std::uint64_t treeFills_ = 0;  // the tree's fills started, so an older one that ends late adds nothing
  std::uint64_t startupFill_ = 0;  // the fill FillStartupTreeLater left to the message loop
};

}  // namespace hadith
