#pragma once
// The hadith search on the hadith page: the word, the mode and the search button, the result list laid over the
// hadith tree with its back and size buttons, the detail of a chosen result in the hadith view, and the two
// buttons that arm the timed posts of the shown hadith and of a commentary excerpt.
#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "db/Connection.h"
#include "hadith/collections/HadithCollectionsPanel.h"
#include "hadith/search/HadithResultList.h"
#include "hadith/search/SearchMode.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/TextBox.h"

namespace support {
class HadithSearchPanelControls;
}

namespace hadith {

struct HadithSearchContext {
  db::Connection& connection;
  // The hadith view, the tree and the commentary colouring.
  HadithCollectionsPanel& view;
  std::function<bool()> roomAttached;
  // Whether the timed hadith post is armed: its timer is on until a post takes the arming.
  std::function<bool()> hadithPostTimerOn;
  // Switches the timers of the timed hadith post and of the commentary excerpt's post.
  std::function<void(bool on)> switchHadithPostTimer;
  std::function<void(bool on)> switchCommentaryPostTimer;
};

class HadithSearchPanel {
 public:
  explicit HadithSearchPanel(HadithSearchContext context) : context_(std::move(context)) {}

  // The search and sending controls in bounds; the result list and its buttons on the hadith view's panel,
  // which must exist by then. The mode chooser gets its four entries, none chosen.
  bool Create(HWND parent, const tovimo::ui::Rect& bounds);
  tovimo::ui::Form& form() { return form_; }

  // The start-up's steps on the search: the result list mirrored, made a full-row report with its column
  // headers, hidden; later the mode chooser's first entry chosen.
  void MirrorResults();
  void PrepareResultColumns();
  void HideResults();
  void ChooseFirstSearchMode();

  // The word of HadithSearchWord in the mode HadithSearchMode shows. An empty word says so in a message box.
  // False when it showed nothing: an empty word, or a newer search started while this one ran.
  bool SearchHadith();
  // The selected result in the hadith view.
  void ShowHadithResult();
  void BackToHadithList();
  void ToggleHadithResultsSize();
  void ToggleCommentarySize();
  // Selects the row after the selected one (the first after a search or after the last) and shows it; the
  // user's keyboard focus moves to the list only when asked.
  void NextHadithResult(bool takeFocus);
  // Arms the timed post of the shown hadith, or disarms it whenever it is armed.
  void ToggleHadithSending();
  // Arms the timed post of the commentary's selection.
  void SendCommentaryExcerpt();
  // The room's "#": the word searched in the chosen mode, the first hit shown and its post armed (an armed post
  // stays armed, also while a post runs: the new hit is posted next). An empty word does nothing.
  void SearchFromRoom(const std::wstring& word);

  // What a reader of the shown hadith takes from the search: its narrator and whether its takhrij is posted;
  // and the send button's caption, which the timed posts set back.
  std::wstring Narrator() const { return HadithNarrator.Text(); }
  bool PostsTakhrij() const { return PostTakhrij.Checked(); }
  void SetSendCaption(const std::wstring& caption) { HadithSendButton.SetText(caption); }
  // Another hadith is about to be shown: the narrator of the one shown is void.
  void ForgetNarrator() { HadithNarrator.SetText(L""); }

 private:
  // The tests reach the controls through their own view.
  friend class ::support::HadithSearchPanelControls;
  tovimo::ui::TextBox HadithSearchWord;
  tovimo::ui::ComboBox HadithSearchMode;
  tovimo::ui::Button HadithSearchButton;
  HadithResultList HadithResults;
  tovimo::ui::Button HadithBackButton, HadithResultsSizeButton, CommentarySizeButton;
  tovimo::ui::Button NextHadithResultButton;  // never shown
  tovimo::ui::Button HadithSendButton;
  tovimo::ui::Button CommentarySendButton;
  tovimo::ui::CheckBox PostTakhrij;
  tovimo::ui::Label HadithNarrator, HadithBkSource;  // hidden

  void CreateResultView();
  void Wire();
  void ShowResultView(bool visible);
  // Empties the hadith view's boxes and captions; the narrator only when asked.
  void EmptyHadithView(bool narrator);
  void SearchIndex(const std::wstring& word);
  HadithResultRows FindRows(SearchMode mode, const std::wstring& word);
  void ArmHadithSending();

  HadithSearchContext context_;
  tovimo::ui::Form form_;
  tovimo::ui::Rect narrowResults_, wideResults_, narrowCommentary_, wideCommentary_;
  // Counts the changes of the hadith view, so a show whose commentary let events run stops when another changed
  // the view meanwhile.
  std::uint64_t viewChanges_ = 0;
  std::uint64_t searches_ = 0;  // the searches started, so an older one that ends late shows nothing
  bool showingByProgram_ = false;
  std::optional<LONG> shownBySelectionAt_;  // the message time of the last show a selection made
};

}  // namespace hadith
