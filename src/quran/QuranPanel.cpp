/*
 * Builds the window of the Qur'an reader and ties its controls to the handlers that fill lists,
 * show pages and commentary, recite and send. Create makes the panel first, then the child
 * controls, then the callbacks, so entries added and selected during construction run no handler.
 * The two button arrays are addressed by fixed indexes, and creation, wiring and the hand-over to
 * the navigation arrays must agree on them.
 */
#include "quran/QuranPanel.h"

#include <commctrl.h>

#include "posting/styles/ToolTips.h"
#include "quran/QuranTexts.h"
#include "quran/Reciters.h"

namespace quran {

using tovimo::ui::Rect;

namespace {

// At 15 twips to the pixel, 4,785 twips are 319 pixels. The lists end at 34 + 319 = 353, just
// above the button row at 357.
constexpr int kListTop = 34, kListHeight = 319;  // 4,785 twips
// The verse area ends at 122 + 257 = 379, which leaves 6 pixels before the right-hand column at
// 385.
constexpr int kVerseListLeft = 122, kVerseListWidth = 257;

}  // namespace

// The context carries references to the room, buffers, players, connection and recordsets; moving
// it does not copy those objects, so they must outlive the panel.
QuranPanel::QuranPanel(QuranPanelContext context) : context_(std::move(context)) {}

// Returns false before any control is made when the panel window cannot be created.
bool QuranPanel::Create(HWND parent, const RECT& bounds) {
  // RECT holds edges while the form takes a position and a size: edges 10, 20, 960, 480 become 10,
  // 20, 950, 460.
  if (!panel_.Create({.parent = parent,
                      .bounds = {bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top},
                      .rightToLeft = true,
                      .visible = true}))
    return false;
  CreateControls();
  Wire();
  return true;
}

// Needs the panel's window, because each control is created as its child.
void QuranPanel::CreateControls() {
  HWND p = panel_.hwnd();
  SuraFilter.Create({.parent = p, .bounds = {8, 8, 65, 22}});
  AyaFilter.Create({.parent = p, .bounds = {77, 8, 41, 22}});
  SuraList.Create({.parent = p, .bounds = {8, kListTop, 65, kListHeight}});
  AyaNumberList.Create({.parent = p, .bounds = {77, kListTop, 41, kListHeight}});
  // VerseList lies over the page text; hiding it shows the page.
  VerseList.Create({.parent = p, .bounds = {kVerseListLeft, kListTop, kVerseListWidth, kListHeight},
                    .style = WS_CLIPSIBLINGS | WS_HSCROLL});
  // ES_NOHIDESEL keeps a selection in the page visible while another control has the focus.
  // WS_CLIPSIBLINGS, set on both overlapping controls, keeps one from painting over the other.
  QuranPageText.Create({.parent = p, .bounds = {kVerseListLeft, kListTop, kVerseListWidth, kListHeight - 2},
                        .multiLine = true, .readOnly = true, .rightAligned = true, .verticalScroll = true,
                        .style = WS_CLIPSIBLINGS | ES_NOHIDESEL});
  // Both show the chosen verse's English translation as their tip.
  toolTips_ = posting::CreateToolTips(p);
  for (HWND control : {VerseList.hwnd(), QuranPageText.hwnd()}) posting::AddToolTip(toolTips_, control, L"");
  // The indexes do not follow the screen order: 3 is the previous page and 2 the next, and Wire
  // relies on the same numbers.
  PageAndViewButtons[3].Create({.parent = p, .bounds = {kVerseListLeft, 357, 30, 24}, .text = kPreviousPageCaption});
  PageAndViewButtons[2].Create({.parent = p, .bounds = {kVerseListLeft + 34, 357, 30, 24}, .text = kNextPageCaption});
  QuranPageNumber.Create({.parent = p, .bounds = {kVerseListLeft + 68, 357, 50, 22}});
  PageAndViewButtons[4].Create({.parent = p, .bounds = {kVerseListLeft + 122, 357, 60, 24}, .text = kGoToPageCaption});
  PageAndViewButtons[5].Create({.parent = p, .bounds = {kVerseListLeft + 186, 357, 70, 24}, .text = kPageViewCaption});
  // The panel opens on the verse list, so the page-turning buttons and the page number start
  // hidden; buttons 4 and 5 stay visible.
  for (int i : {2, 3}) PageAndViewButtons[i].SetVisible(false);
  QuranPageNumber.SetVisible(false);

  QuranLanguageChooser.Create({.parent = p, .bounds = {8, 360, 110, 22}});
  // The entry texts also serve as keys: ChooseQuranLanguage compares the chosen text with these
  // same constants.
  QuranLanguageChooser.AddItem(kArabicLanguageEntry);
  QuranLanguageChooser.AddItem(kEnglishLanguageEntry);
  // Entry 0 is Arabic and so agrees with the initial value of the language member.
  QuranLanguageChooser.SetSelectedIndex(0);  // before wiring: the design text
  QuranSearchWord.Create({.parent = p, .bounds = {8, 390, 190, 22}});
  QuranSearchButton.Create({.parent = p, .bounds = {202, 390, 50, 24}, .text = kSearchTooltip});
  QuranPostStylesButton.Create({.parent = p, .bounds = {8, 420, 190, 26}, .text = kQuranPostStylesCaption});

  SuraNameLabel.Create({.parent = p, .bounds = {385, 8, 200, 22}});
  ChosenSuraCaption.Create({.parent = p, .bounds = {590, 8, 150, 22}});
  SelectedVerse.Create({.parent = p, .bounds = {745, 8, 200, 22}, .readOnly = true});
  TafsirChooser.Create({.parent = p, .bounds = {385, 34, 250, 22}});
  // The order matters, since ChooseStartEntries picks by index: its 1 is kTafsirTitle2.
  for (const wchar_t* title : {kTafsirTitle1, kTafsirTitle2, kTafsirTitle3, kTafsirTitle4}) TafsirChooser.AddItem(title);
  TafsirFindWord.Create({.parent = p, .bounds = {640, 34, 150, 22}});
  PageAndViewButtons[7].Create({.parent = p, .bounds = {795, 34, 30, 24}, .text = kTafsirWidthCaption});
  // The right edge, 385 + 561 = 946, is also where the volume slider ends, 800 + 146.
  TafsirView.Create({.parent = p, .bounds = {385, 60, 561, 274}, .rightToLeft = true});  // 8,415 twips wide

  SendVerseButton.Create({.parent = p, .bounds = {385, 340, 120, 28}, .text = kSendVerseCaption});
  SendTafsirButton.Create({.parent = p, .bounds = {510, 340, 120, 28}, .text = kSendTafsirCaption});
  ContinuousVerseSend.Create({.parent = p, .bounds = {635, 340, 110, 24}, .text = kContinuousSendCaption});
  SendFollowedVerse.Create({.parent = p, .bounds = {750, 340, 80, 24}, .text = kSendFollowedCaption});
  ReciterChooser.Create({.parent = p, .bounds = {385, 372, 250, 22}, .dropHeight = 300});
  for (const Reciter& reciter : Reciters()) ReciterChooser.AddItem(reciter.displayName);
  // RecitationButton is a reference to QuranButtons[3], so this creates that array element and its
  // click is wired with the array.
  RecitationButton.Create({.parent = p, .bounds = {640, 372, 100, 28}, .text = kRecitationListenCaption});
  PageAndViewButtons[8].Create({.parent = p, .bounds = {745, 372, 50, 28}, .text = kVolumeCaption});
  RecitationVolume.Create({.parent = p, .bounds = {800, 372, 146, 28}, .min = 0, .max = 100});
  RecitationVolume.SetVisible(false);
  QuranButtons[2].Create({.parent = p, .bounds = {385, 404, 120, 28}, .text = kSendTranslationCaption});
  QuranButtons[5].Create({.parent = p, .bounds = {510, 404, 120, 28}, .text = kPostStylesCaption});
  QuranButtons[6].Create({.parent = p, .bounds = {635, 404, 120, 28}, .text = kSendTranslationCaption});
  RecitationFollowTimer.SetInterval(100);
}

// The callbacks capture this, which stays valid because the panel can be neither copied nor moved
// and owns the controls that hold them.
void QuranPanel::Wire() {
  SuraList.onSelectionChanged = [this] { ChooseSura(); };
  SuraList.onDoubleClick = [this] { ShowAllSuras(); };
  AyaNumberList.onSelectionChanged = [this] { ChooseAyaNumber(); };
  AyaNumberList.onScroll = [this] { FollowAyaNumberScroll(); };
  VerseList.onScroll = [this] { FollowVerseListScroll(); };
  VerseList.onSelectionChanged = [this] { ChooseVerse(); };
  VerseList.onDoubleClick = [this] { GoToVerseInSura(); };
  // The filters only move the selection to an entry found by prefix; no entry is removed from the
  // lists.
  SuraFilter.onTextChanged = [this] { FilterSuraList(); };
  AyaFilter.onTextChanged = [this] { FilterAyaNumbers(); };
  QuranLanguageChooser.onSelectionChanged = [this] { ChooseQuranLanguage(); };
  TafsirChooser.onSelectionChanged = [this] { ChooseTafsir(); };
  ReciterChooser.onSelectionChanged = [this] { ChooseReciter(); };
  RecitationVolume.onValueChanged = [this] { SetRecitationVolume(); };
  RecitationFollowTimer.onTick = [this] { FollowRecitation(); };
  QuranSearchButton.onClick = [this] { SearchQuran(); };
  SendVerseButton.onClick = [this] { SendCurrentVerse(); };
  SendTafsirButton.onClick = [this] { SendTafsirPassage(); };
  QuranPostStylesButton.onClick = [this] {
    // The callback is optional, and calling an empty std::function would throw.
    if (context_.showPostStyles) context_.showPostStyles();
  };
  PageAndViewButtons[2].onClick = [this] { NextQuranPage(); };
  PageAndViewButtons[3].onClick = [this] { PreviousQuranPage(); };
  PageAndViewButtons[4].onClick = [this] { GoToQuranPage(); };
  // Enter in the page and find boxes acts and is swallowed.
  QuranPageNumber.onKeyDown = [this](UINT key) {
    // Other keys return false, so that typing still reaches the box.
    if (key != VK_RETURN) return false;
    GoToQuranPage();
    return true;
  };
  TafsirFindWord.onKeyDown = [this](UINT key) {
    if (key != VK_RETURN) return false;
    ColorTafsirFindWord();
    return true;
  };
  PageAndViewButtons[5].onClick = [this] { ToggleQuranPageView(); };
  PageAndViewButtons[7].onClick = [this] { ToggleTafsirWidth(); };
  PageAndViewButtons[8].onClick = [this] { ToggleVolumeSlider(); };
  // The index is captured by value because the loop variable is gone by the time of a click.
  // Element 3 is the recitation button, which reaches ToggleVerseRecitation this way.
  for (short i : {2, 3, 5, 6}) QuranButtons[i].onClick = [this, i] { QuranButtonClick(i); };
}

void QuranPanel::JoinNavigation(library::NavigationArrays& arrays) {
  // These are the elements CreateControls gives a window; 0, 1 and 6 have none on this panel.
  for (int i : {2, 3, 4, 5, 7, 8}) arrays.AdoptPageAndViewButton(i, PageAndViewButtons[static_cast<size_t>(i)]);
  arrays.AdoptNavigationBox(3, QuranPageNumber);
  arrays.AdoptNavigationBox(5, TafsirFindWord);
}

// With no selection the index is -1, so the next verse is row 0, the first. On the last of 10
// verses next is 10, which is not below the count, and the result is empty.
std::wstring QuranPanel::NextVerseText() const {
  const int next = VerseList.SelectedIndex() + 1;
  return next < VerseList.Count() ? VerseList.Item(next) : std::wstring();
}

// Dispatches by array index, so other code can run a button's action without a click.
void QuranPanel::QuranButtonClick(short index) {
  switch (index) {
    case 2: SendVerseTranslation(); break;
    case 3: ToggleVerseRecitation(); break;
    case 5:
      if (context_.showPostStyles) context_.showPostStyles();
      break;
    default: break;  // the other elements stand on the Bible's and the bot's pages, and run there
  }
}

}  // namespace quran
