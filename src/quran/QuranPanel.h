#pragma once
// The Qur'an panel of the main window: sura and verse lists, the verse view with page and commentary, the
// recitation, the verse search and the verse and commentary senders.
#include <windows.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bridge/client/RoomState.h"
#include "bridge/richtext/CompositionBuffers.h"
#include "db/Recordset.h"
#include "library/NavigationArrays.h"
#include "media/MediaPlayer.h"
#include "posting/styles/PostStyleValues.h"
#include "quran/QuranOperations.h"
#include "quran/QuranQueries.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/RichTextBox.h"
#include "ui/Slider.h"
#include "ui/TextBox.h"
#include "ui/Timer.h"

namespace support {
class QuranPanelControls;
}

namespace quran {

// What the panel uses of the main window and its neighbours.
struct QuranPanelContext {
  bridge::RoomState& room;
  std::function<std::wstring()> roomChooserText;  // the room posts go to
  bridge::CompositionBuffers& buffers;
  std::function<posting::PostStyleValues()> postStyles;  // the presets window's values at this moment
  media::MediaPlayer& recitationPlayer;
  media::MediaPlayer& preloadPlayer;
  db::Connection& connection;
  db::Recordset& recordset;
  db::Recordset& searchRecordset;
  db::Recordset& pageRecordset;  // the page index, opened by ResetPagingCursors
  std::function<std::uint64_t()> databaseOpenings;  // changes when the text database is opened again
  std::function<void()> fillBibleLists;  // the Bible book lists and collections FillSuraAndBibleLists also refills
  std::function<void()> showPostStyles;  // QuranPostStylesButton and QuranButtons[5]
  // Shows a notice to the user; a message box with right-aligned text when not set.
  std::function<void(const wchar_t* text, const wchar_t* title)> notify;
  std::wstring* bookNumColumn = nullptr;  // the main window's BookNumColumn, reset by SetBibleLanguage
};

class QuranPanel : public QuranOperations {
 public:
  explicit QuranPanel(QuranPanelContext context);
  QuranPanel(const QuranPanel&) = delete;
  QuranPanel& operator=(const QuranPanel&) = delete;

  bool Create(HWND parent, const RECT& bounds);
  // Hands the page and view buttons (PageAndViewButtons 2, 3, 4, 5, 7, 8) and the page and find boxes (navigation boxes 3
  // and 5) to the navigation arrays.
  void JoinNavigation(library::NavigationArrays& arrays);
  // Hands the recitation follow's timer to the main window's timers, which switch it and tick it by its index;
  // it keeps its own tick.
  void JoinTimers(const std::function<void(tovimo::ui::Timer&)>& adopt) { adopt(RecitationFollowTimer); }
  HWND hwnd() const { return panel_.hwnd(); }
  // The start-up's entries of the tafsir and reciter choosers.
  void ChooseStartEntries();

  // Lists (sura and verse lists, filters, language).
  void FillSuraAndBibleLists();
  bool SuraListFilled() const { return SuraList.Count() > 0; }
  void FillBibleLanguageLists();
  void ChooseSura();
  void ChooseAyaNumber();
  void FollowAyaNumberScroll();
  void FollowVerseListScroll();
  void FilterSuraList();
  void FilterAyaNumbers();
  void ShowAllSuras();
  void GoToVerseInSura();
  void ChooseQuranLanguage();
  void SetQuranLanguage(const std::wstring& language);
  void SetBibleLanguage(const std::wstring& language);

  // Verse view, page and commentary.
  void ChooseVerse();
  void ShowQuranPage();
  void HighlightVerseInPage();
  void ChooseTafsir();
  void ColorTafsirParens();
  // Enter in TafsirFindWord: every occurrence of its word in TafsirView turns red.
  void ColorTafsirFindWord();
  void NextQuranPage();
  void PreviousQuranPage();
  void GoToQuranPage();
  void ToggleQuranPageView();
  void ToggleTafsirWidth();
  void ToggleVolumeSlider();

  // Recitation.
  void PlayCurrentVerseAudio();
  void PreloadNextVerseAudio();
  void ChooseReciter();
  void SetRecitationVolume();
  void ToggleVerseRecitation();
  void FollowRecitation();

  // Search. False when nothing was listed: no hit, or a newer search started meanwhile.
  bool SearchQuran();
  // Lists the verses whose search text holds SelectedVerse's text; leaves the view and the recitation alone.
  void SearchSelectedVerse();

  // Senders and the reading panel's button array.
  void SendCurrentVerse();
  void SendVerseTextFirst();
  void SendVerseTranslation();
  void SendTafsirPassage();
  void QuranButtonClick(short index);

  // The room's verse requests.
  void ShowAllSurasWhenVersesShown() override;
  void SendSuraVerse(const std::wstring& name, const std::wstring& number) override;
  void SendVerseAt(int offset) override;
  void SearchAndSendVerse(const std::wstring& word) override;

 private:
  // The controls, by the names the handlers use; the tests reach them through their own view.
  friend class ::support::QuranPanelControls;
  tovimo::ui::ListBox SuraList, AyaNumberList, VerseList;
  tovimo::ui::TextBox SuraFilter, AyaFilter, QuranPageNumber, QuranSearchWord, TafsirFindWord, SelectedVerse;
  tovimo::ui::TextBox QuranPageText;
  tovimo::ui::Label SuraNameLabel, ChosenSuraCaption;
  tovimo::ui::ComboBox QuranLanguageChooser, TafsirChooser, ReciterChooser;
  tovimo::ui::RichTextBox TafsirView;
  tovimo::ui::Button SendVerseButton, SendTafsirButton, QuranSearchButton;
  tovimo::ui::Button QuranPostStylesButton;  // the presets window, beside the verse list
  tovimo::ui::CheckBox ContinuousVerseSend, SendFollowedVerse;
  std::array<tovimo::ui::Button, 9> PageAndViewButtons;  // 2, 3, 4, 5, 7, 8 are the page and view buttons
  std::array<tovimo::ui::Button, 7> QuranButtons;  // 2, 3, 5, 6 stand on this panel
  tovimo::ui::Button& RecitationButton = QuranButtons[3];
  tovimo::ui::Slider RecitationVolume;
  tovimo::ui::Timer RecitationFollowTimer;

  // Fields of the main window this reader owns.
  QuranLanguage language = QuranLanguage::Arabic;  // SuraNameColumn and VerseColumn
  std::wstring SelectedSuraEnglish, SelectedVerseEnglish;

  void CreateControls();
  struct Hit;
  std::vector<Hit> FindVerses(const std::wstring& word);
  bool ListHits(const std::vector<Hit>& hits, std::uint64_t search);
  void Wire();
  std::wstring NextVerseText() const;
  int TafsirEntry() const;
  std::wstring PageVerses(const std::wstring& page);
  void Post(tovimo::ui::RichTextBox& box);
  const std::vector<std::wstring>* SuraNames();

  // The sura names of each language, as read from the database's opening they were read from.
  struct ReadSuraNames {
    std::uint64_t opening = 0;
    bool read = false;
    std::vector<std::wstring> names;
  };
  std::array<ReadSuraNames, 2> suraNames_;

  QuranPanelContext context_;
  tovimo::ui::Form panel_;
  HWND toolTips_ = nullptr;  // the tips over VerseList and QuranPageText
  std::uint64_t searches_ = 0;  // the searches started, so an older one that ends late lists nothing
};

}  // namespace quran
