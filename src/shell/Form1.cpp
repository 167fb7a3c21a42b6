/*
 * Builds the main window, fills it at start-up and saves its state on closing. Form_Initialize
 * creates the window, then the controls, then the setting bindings, and runs the start-up steps
 * after these because the steps work on them. The feature panels are siblings of the tab control,
 * laid over its display area; a tab change shows the panels of one entry of pages_ and hides the
 * others. Loading and saving the settings go through the same table of bound controls.
 */
#include "shell/Form1.h"

#include <cstdlib>
#include <ctime>
#include <stdexcept>

#include "bridge/client/HotKeys.h"
#include "bridge/client/Registry.h"
#include "bridge/styles/PostStyleValues.h"
#include "db/DbTexts.h"
#include "db/TextDatabase.h"
#include "shell/AboutWindow.h"
#include "shell/ShellTexts.h"
#include "shell/controls/NativeChild.h"
#include "ui/ScreenUnits.h"

namespace shell {
namespace {

using tovimo::ui::Rect;
// Pixels. The strip above kTop holds the room chooser and the hide and about buttons; the room
// column and the tabs begin below it.
constexpr int kWidth = 1190, kHeight = 720, kTop = 44;
// The room column stands on the leading side under the room chooser; the feature tabs fill the rest.
constexpr int kRoomColumnWidth = 180, kTabsLeft = 8 + kRoomColumnWidth + 8;

void AddEntries(tovimo::ui::ComboBox& combo, const wchar_t* const* entries, size_t count) {
  for (size_t i = 0; i < count; ++i) combo.AddItem(entries[i]);
}

// Appends a top-level item and throws when the tree does not take it, since the later expansion
// step looks for that root.
void AddRoot(HWND tree, const wchar_t* text) {
  TVINSERTSTRUCTW insert{};
  insert.hParent = TVI_ROOT;
  insert.hInsertAfter = TVI_LAST;
  insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
  insert.item.pszText = const_cast<wchar_t*>(text);
  // Image 1 is the second icon put into TreeImages. Both fields are set so that the picture stays
  // the same when the item is selected.
  insert.item.iImage = insert.item.iSelectedImage = 1;
  if (!SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)))
    throw std::runtime_error("tree root not added");
}

// Report view with full-row selection and the given column headers; widths in twips where given.
void PrepareReport(HWND list, const wchar_t* const* headers, size_t count, const int* twips) {
  // The view is a number within LVS_TYPEMASK, not a flag of its own, so the old view has to be
  // cleared first: LVS_SMALLICON (2) with LVS_REPORT (1) merely added would give 3, which is
  // LVS_LIST.
  SetWindowLongPtrW(list, GWL_STYLE, (GetWindowLongPtrW(list, GWL_STYLE) & ~LVS_TYPEMASK) | LVS_REPORT);
  // The first argument is the mask of styles to change, so other extended styles stay as they are.
  SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
  for (size_t i = 0; i < count; ++i) {
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.pszText = const_cast<wchar_t*>(headers[i]);
    // Without a table of widths a column gets 120 pixels.
    column.cx = twips ? tovimo::ui::TwipsToPixelsX(twips[i]) : 120;
    SendMessageW(list, LVM_INSERTCOLUMNW, i, reinterpret_cast<LPARAM>(&column));
  }
}

// A mirrored right-to-left layout for a control that was created without it.
void SetRtL(HWND control) {
  // The control ends up visible even if it was hidden before, so a step that wants it hidden must
  // come after this call.
  ShowWindow(control, SW_HIDE);
  SetWindowLongPtrW(control, GWL_EXSTYLE, GetWindowLongPtrW(control, GWL_EXSTYLE) | WS_EX_LAYOUTRTL);
  ShowWindow(control, SW_SHOW);
}

// Sets the same style as SetRtL but leaves the control's visibility alone.
void Mirror(HWND control) {
  SetWindowLongPtrW(control, GWL_EXSTYLE, GetWindowLongPtrW(control, GWL_EXSTYLE) | WS_EX_LAYOUTRTL);
}

}  // namespace

// The panel is given references to the form's own fields, buffers and players, so it shares their
// state instead of holding a copy. The room chooser's text and the post styles are passed as
// functions and read at the moment of each call. With endsProgram set, destroying the window also
// ends the message loop.
Form1::Form1(SettingsStore& store, std::wstring programFolder, bool endsProgram)
    : quranPanel({.room = fields_.room,
                  .roomChooserText = [this] { return RoomChooser.Text(); },
                  .buffers = buffers,
                  .postStyles = [this] { return bridge::LoadPostStyleValues(store_); },
                  .recitationPlayer = RecitationPlayer,
                  .preloadPlayer = PreloadPlayer,
                  .connection = db::TextDatabaseConnection(),
                  .sharedRecordset = db::SharedRecordset(),
                  .searchRecordset = db::SearchRecordset(),
                  .pageRecordset = db::QuranPageRecordset(),
                  .bookNumColumn = &fields_.BookNumColumn}),
      store_(store),
      programFolder_(std::move(programFolder)),
      endsProgram_(endsProgram) {}

Form1::~Form1() {
  // A tree view does not destroy the image list it was given, so the form does. The handle is null
  // when the step that makes the list has not run.
  if (TreeImages) ImageList_Destroy(TreeImages);
}

bool Form1::Form_Initialize() {
  // Seeds std::rand from the clock in whole seconds, so two starts within one second get the same
  // sequence.
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  // On failure nothing further is built: no controls, no tray menu, no steps and no hot keys.
  if (!form_.Create({.caption = kMainWindowCaption,
                     .bounds = {CW_USEDEFAULT, CW_USEDEFAULT, kWidth, kHeight},
                     .rightToLeft = true,
                     .exStyle = WS_EX_APPWINDOW,
                     .quitOnDestroy = endsProgram_}))
    return false;
  CreateControls();
  // Needs the controls of the line above, and must come before the steps, which load the settings
  // through these bindings.
  BindSettings();
  trayMenu_ = std::make_unique<TrayMenu>(hwnd());
  // Reads the five boxes when the menu asks, so it gets the times as they stand then.
  trayMenu_->prayerTimes = [this] {
    return std::array<std::wstring, 5>{prayerPanel.FajrTime.Text(), prayerPanel.DhuhrTime.Text(),
                                       prayerPanel.AsrTime.Text(), prayerPanel.MaghribTime.Text(),
                                       prayerPanel.IshaTime.Text()};
  };
  trayMenu_->onAbout = [this](HWND owner) { ShowAboutWindow(owner); };
  // Ends at once: the shutdown's saves do not run on this path.
  trayMenu_->onExit = [this] { DestroyWindow(hwnd()); };
  // Brings the window back after the hide button has put it away.
  sniper_.onClick = [this] { ShowWindow(hwnd(), SW_SHOW); };
  sniper_.onMouseUp = [this](int button) {
    if (button == 2) trayMenu_->Popup();
  };
  // Closing by this path runs the shutdown steps, which still find the controls' contents to save.
  // The flag passed in is left untouched.
  form_.onClose = [this](bool&) { Form_Unload(); };
  form_.onResize = [this](int, int) { LayoutPages(); };
  form_.onMessage = [this](UINT msg, WPARAM, LPARAM lParam, LRESULT&) {
    // The pointer is meaningful for WM_NOTIFY alone. The test below checks the message first, and
    // its short circuit keeps the header from being read for other messages.
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (msg != WM_NOTIFY || header->hwndFrom != tabs_ || header->code != TCN_SELCHANGE) return false;
    // The tab control has already changed its selection when TCN_SELCHANGE arrives, so the current
    // selection is the new page.
    ShowPage(static_cast<int>(SendMessageW(tabs_, TCM_GETCURSEL, 0, 0)));
    return true;
  };
  // Runs with the controls, bindings and handlers in place. The hot keys and the own nick follow
  // once the steps have returned.
  RunSteps(StartupSteps());
  bridge::RegisterRoomHotKey(hwnd(), fields_.room, bridge::kKickHotKeyId, 0, VK_F7);
  bridge::RegisterRoomHotKey(hwnd(), fields_.room, bridge::kRedDotHotKeyId, 0, VK_F8);
  fields_.room.OwnNick = bridge::ReadOwnNick();
  return true;
}

// Creates the controls in the strip on top, the room column, the tab control and the panels over
// it. The tab control is created first because its display area gives the panels their rectangle.
void Form1::CreateControls() {
  HWND p = hwnd();
  roomLabel_.Create({p, {8, 12, 60, 26}, kRoomChooserLabel});
  RoomChooser.Create({p, {72, 8, 360, 28}, false, false, 300});
  // Placed from the design width: the hide button starts at 1190 - 70 = 1120 and the about button
  // at 1074. With 40 pixels each, 6 remain between them.
  hideButton_.Create({p, {kWidth - 70, 6, 40, 32}, kHideToTrayCaption});
  aboutButton_.Create({p, {kWidth - 116, 6, 40, 32}, kAboutButtonCaption});
  hideButton_.onClick = [this] { ShowWindow(hwnd(), SW_HIDE); };
  aboutButton_.onClick = [this] { ShowAboutWindow(hwnd()); };

  // The client size leaves out the caption and borders, so it is smaller than kWidth by kHeight
  // and is the right base for placing children.
  SIZE client = form_.ClientSize();
  roomControls.Create(p, {440, 8, 120, 28}, {8, kTop, kRoomColumnWidth, client.cy - kTop - 8});
  // WS_CLIPSIBLINGS keeps the tab control from painting over the panels, which are children of the
  // same parent and lie on top of it.
  tabs_ = CreateNativeChild(p, WC_TABCONTROLW, WS_CLIPSIBLINGS,
                            {kTabsLeft, kTop, client.cx - kTabsLeft - 8, client.cy - kTop - 8});
  SetWindowLongPtrW(tabs_, GWL_EXSTYLE, GetWindowLongPtrW(tabs_, GWL_EXSTYLE) & ~WS_EX_CLIENTEDGE);
  // The order of kFeatureTabs must match the order of pages_ below, because the selected tab's
  // index is used directly as the page index.
  for (size_t i = 0; i < std::size(kFeatureTabs); ++i) {
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<wchar_t*>(kFeatureTabs[i]);
    SendMessageW(tabs_, TCM_INSERTITEMW, i, reinterpret_cast<LPARAM>(&item));
  }
  RECT display{kTabsLeft, kTop, client.cx - 8, client.cy - 8};
  // With FALSE the message turns the control's outer rectangle into the area inside it, below the
  // tab row. The rectangle is changed in place.
  SendMessageW(tabs_, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
  Rect page{display.left, display.top, display.right - display.left, display.bottom - display.top};
  // The hadith tab is shared by two panels, 3/5 to the collections and the rest to the search. A
  // page 978 wide gives 586 and 392; taking the rest by subtraction leaves no gap from rounding.
  Rect hadithPart{page.x, page.y, page.width * 3 / 5, page.height};
  Rect searchPart{page.x + hadithPart.width, page.y, page.width - hadithPart.width, page.height};

  buffers.Create(p);
  botPanel.Create(p, page);
  // The bot panel gets the address of quranPanel, whose window is created just after this call.
  botPanel.Connect({.room = fields_.room,
                    .roomChooserText = [this] { return RoomChooser.Text(); },
                    .connection = db::TextDatabaseConnection(),
                    .sharedRecordset = db::SharedRecordset(),
                    .quran = &quranPanel});
  // This panel takes left, top, right and bottom edges, while the others take a position with
  // width and height.
  quranPanel.Create(p, {page.x, page.y, page.x + page.width, page.y + page.height});
  hadithCollectionsPanel.Create(p, hadithPart);
  hadithSearchPanel.Create(p, searchPart);
  libraryPanel.Create(p, page);
  biblePanel.Create(p, page);
  prayerPanel.Create(p, page);
  mediaPanel.Create(p, page);
  // The bot's 400 ms timer runs while RoomAttached is on.
  roomControls.onRoomAttachedChanged = [this] { botPanel.FollowRoomAttached(); };
  // One entry for each tab, in tab order. The hadith entry holds two windows, the wider one first,
  // because LayoutPages places them in this order and gives the last one the remaining width.
  pages_ = {{botPanel.form().hwnd()},
            {quranPanel.hwnd()},
            {hadithCollectionsPanel.form().hwnd(), hadithSearchPanel.form().hwnd()},
            {libraryPanel.form().hwnd()},
            {biblePanel.form().hwnd()},
            {prayerPanel.form().hwnd()},
            {mediaPanel.form().hwnd()}};
  ShowPage(0);
}

// Pairs the settings with the controls that show them. The load step and the save step are both
// given this table, so one line here serves both directions. Bind a control after it is created
// and before the start-up steps run.
void Form1::BindSettings() {
  using S = MainSetting;
  auto& s = settingControls_;
  auto& b = botPanel;
  s.Bind(S::ForbiddenWordSanction, b.ForbiddenWordSanction);
  s.Bind(S::AutoSanctionEnabled, b.AutoSanctionEnabled);
  s.Bind(S::ClearTextAfterKick, b.ClearTextAfterKick);
  s.Bind(S::LinkSanctionEnabled, b.LinkSanctionEnabled);
  s.Bind(S::OwnAutoReplyEnabled, b.OwnAutoReplyEnabled);
  s.Bind(S::WelcomeEnabled, b.WelcomeEnabled);
  s.Bind(S::Announcements1Enabled, b.Announcements1Enabled);
  s.Bind(S::OthersAutoReplyEnabled, b.OthersAutoReplyEnabled);
  s.Bind(S::WelcomeTemplate, b.WelcomeTemplate);
  // The last argument picks one button of an option group; exact match is button 0 and partial
  // match button 1.
  s.Bind(S::ForbiddenExactMatch, b.ForbiddenMatch, 0);
  s.Bind(S::ForbiddenPartialMatch, b.ForbiddenMatch, 1);
  // Here the numbers run the other way round from the order of the lines: kick is button 1 and dot
  // is button 0.
  s.Bind(S::SanctionByKick, b.Option2, 1);
  s.Bind(S::SanctionByDot, b.Option2, 0);
  s.Bind(S::Announcements1Slider, b.Announcements1Slider);
  s.Bind(S::Announcements1Interval, b.Announcements1Interval);
  s.Bind(S::ReplyFontSize, b.ReplyFontSize);
  s.Bind(S::ReplyItalic, b.ReplyItalic);
  s.Bind(S::ReplyUnderline, b.ReplyUnderline);
  s.Bind(S::ReplyBold, b.ReplyBold);
  s.Bind(S::SavedTextItalic, b.SavedTextItalic);
  s.Bind(S::OthersReplyColour, b.OthersReplyColour);
  s.Bind(S::OwnReplyColour, b.OwnReplyColour);
  s.Bind(S::OthersReplyNickColour, b.OthersReplyNickColour);
  auto& pr = prayerPanel;
  s.Bind(S::PrayerAlertEnabled, pr.PrayerAlertEnabled);
  s.Bind(S::Announcements2Slider, pr.Announcements2Slider);
  s.Bind(S::Announcements2Interval, pr.Announcements2Interval);
  // The five prayer boxes bound here are also the ones the tray menu reads; sunrise is bound but
  // not listed there.
  s.Bind(S::FajrTime, pr.FajrTime);
  s.Bind(S::IshaTime, pr.IshaTime);
  s.Bind(S::DhuhrTime, pr.DhuhrTime);
  s.Bind(S::AsrTime, pr.AsrTime);
  s.Bind(S::MaghribTime, pr.MaghribTime);
  s.Bind(S::SunriseTime, pr.SunriseTime);
  s.Bind(S::PrayerCity, pr.PrayerCity);
  s.Bind(S::PrayerLongitude, pr.PrayerLongitude);
  s.Bind(S::PrayerLatitude, pr.PrayerLatitude);
  s.Bind(S::PrayerTimeZone, pr.PrayerTimeZone);
  s.Bind(S::PassageColour, libraryPanel.PassageColour);
  s.Bind(S::NowPlayingTemplate, mediaPanel.NowPlayingTemplate);
}

// Returns the start-up as named steps in the order they must run. The handles below are copied
// into the steps when the list is built, so the panels must already exist by then.
std::vector<Step> Form1::StartupSteps() {
  HWND hadithResults = hadithSearchPanel.HadithResults;
  HWND bibleVerseList = biblePanel.BibleVerseList, bibleBookList = biblePanel.BibleBookList;
  HWND libraryTree = libraryPanel.LibraryTree, hadithTree = hadithCollectionsPanel.HadithTree;
  return {
      {"tray icon", [this] {
         sniper_.SetIcon(LoadIconW(nullptr, IDI_APPLICATION));
         sniper_.SetVisible(true);
       }},
      {"mute preload player", [this] { PreloadPlayer.SetVolume(0); }},
      {"start picture", nullptr},
      {"mirror lists", [=] {
         // SetRtL shows the list again, which is why the step that hides the hadith results comes
         // later.
         SetRtL(hadithResults);
         SetRtL(bibleBookList);
       }},
      {"hadith result columns", [=] {
         PrepareReport(hadithResults, kHadithResultColumns, std::size(kHadithResultColumns), nullptr);
       }},
      {"bible verse columns", [=] {
         SetRtL(bibleVerseList);
         PrepareReport(bibleVerseList, kBibleVerseColumns, std::size(kBibleVerseColumns), kBibleVerseColumnTwips);
       }},
      {"RefreshRoomList", [this] { roomControls.RefreshRoomList(); }},
      {"hide hadith results", [=] { ShowWindow(hadithResults, SW_HIDE); }},
      {"choosers", [this] {
         AddEntries(hadithCollectionsPanel.HadithCollectionChooser, kHadithCollectionEntries,
                    std::size(kHadithCollectionEntries));
         AddEntries(libraryPanel.LibraryChooser, kLibraryEntries, std::size(kLibraryEntries));
       }},
      {"OpenTextDatabase", [this] {
         // The stored password is used when the store has one, otherwise the default one.
         db::OpenTextDatabase(programFolder_, store_.Read(kApplicationTitle, kDatabaseSection, kDatabasePasswordKey,
                                                          db::kDefaultDatabasePassword));
       }},
      {"commentary alignment",
       [this] { quranPanel.TafsirView.SetSelAlignment(tovimo::ui::RichTextBox::Align::Right); }},
      {"columns", [this] {
         // The Qur'an panel was given the address of BookNumColumn, so the name set here reaches
         // it without another call. It is set before the panel's lists are filled.
         fields_.SuraNameColumn = L"SuraName_ar";
         fields_.BookNumColumn = L"BookNum";
         fields_.VerseColumn = L"Quran_AR";
       }},
      {"FillList4", [this] { quranPanel.FillList4(); }},
      {"FillList5", [this] { quranPanel.FillList5(); }},
      {"mirror trees", [=] {
         Mirror(libraryTree);
         Mirror(hadithTree);
       }},
      {"tree images", [=, this] {
         // Made with room for two 16 by 16 pictures. The order of adding fixes their numbers: 0
         // for the application icon, 1 for the information icon, which AddRoot uses.
         TreeImages = ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 2, 0);
         ImageList_AddIcon(TreeImages, LoadIconW(nullptr, IDI_APPLICATION));
         ImageList_AddIcon(TreeImages, LoadIconW(nullptr, IDI_INFORMATION));
         for (HWND tree : {libraryTree, hadithTree})
           SendMessageW(tree, TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(TreeImages));
       }},
      {"tree roots", [=] {
         AddRoot(libraryTree, kLibraryTreeRoot);
         // The hadith tree starts on the second entry of the collection table, the same table that
         // fills the chooser.
         AddRoot(hadithTree, kHadithCollectionEntries[1]);
       }},
      {"FillIt", nullptr},
      {"FillR", nullptr},
      {"FillItt", nullptr},
      {"Fil", nullptr},
      {"Fir", nullptr},
      {"admin", [this] { botPanel.admin(); }},
      {"expand roots", [=] {
         for (HWND tree : {libraryTree, hadithTree}) {
           // TVGN_ROOT gives the first top-level item, so the roots must have been added by an
           // earlier step.
           auto root = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
           SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(root));
         }
       }},
      {"Get_list", nullptr},
      {"Data_fall", nullptr},
      {"bible book", [this] {
         fields_.CurrentBibleBookNum = L"1";
         fields_.CurrentBibleBookName = L"Gn";
       }},
      {"ChooseBibleTranslation", nullptr},
      {"Form8", nullptr},
      {"SavedCategoryChooser", nullptr},
      {"right alignment", [this] {
         using Align = tovimo::ui::RichTextBox::Align;
         quranPanel.TafsirView.SetSelAlignment(Align::Right);
         hadithCollectionsPanel.HadithText.SetSelAlignment(Align::Right);
         hadithCollectionsPanel.CommentarySource.SetSelAlignment(Align::Right);
         libraryPanel.LibraryPage.SetSelAlignment(Align::Right);
       }},
      {"TafsirChooser ReciterChooser HadithSearchMode", [this] {
         // Indexes count from 0: the second commentary and the first reciter are chosen.
         quranPanel.TafsirChooser.SetSelectedIndex(1);
         quranPanel.ReciterChooser.SetSelectedIndex(0);
       }},
      {"LoadMainSettings", [this] { LoadMainSettings(store_, settingControls_); }},
      {"defaults", [this] { FillDefaults(); }},
  };
}

// Runs as the last start-up step, after the settings are loaded, so a stored value wins and a box
// still empty gets its default. These controls are bound settings, so the save step is handed the
// defaults as well.
void Form1::FillDefaults() {
  // A template that holds only formatting has no plain text either and is refilled too.
  if (mediaPanel.NowPlayingTemplate.Text().empty()) mediaPanel.NowPlayingTemplate.SetText(kDefaultNowPlayingTemplate);
  if (prayerPanel.PrayerCity.Text().empty()) prayerPanel.PrayerCity.SetText(kDefaultPrayerCity);
  if (botPanel.ReplyFontSize.Text().empty()) botPanel.ReplyFontSize.SetText(kDefaultReplyFontSize);
}

// The settings are read from the controls, so these steps must run while the controls still exist.
std::vector<Step> Form1::ShutdownSteps() {
  return {
      {"Save_list", nullptr},
      {"SaveMainSettings", [this] { SaveMainSettings(store_, settingControls_); }},
      {"tray icon", [this] { sniper_.SetVisible(false); }},
  };
}

void Form1::Form_Unload() { RunSteps(ShutdownSteps()); }

// A stored value that is empty counts as missing and gives the fallback.
std::wstring Form1::Address(const wchar_t* key, const wchar_t* fallback) {
  std::wstring value = store_.Read(kApplicationTitle, kAddressSection, key, L"");
  return value.empty() ? fallback : value;
}

void Form1::ShowAboutWindow(HWND owner) {
  // The window object lives on the stack, which works because RunModal returns only after the
  // window has been closed. When creation fails, nothing is shown.
  AboutWindow about({Address(kUpdateAddressKey, kDefaultUpdateAddress), Address(kContactPageKey, kDefaultContactPage)});
  if (about.Create(owner)) about.RunModal();
}

// Fits the tab control and the panels to the client area. Hidden pages are moved too, so ShowPage
// has nothing to measure when it switches.
void Form1::LayoutPages() {
  if (!tabs_) return;
  SIZE client = form_.ClientSize();
  SetWindowPos(tabs_, nullptr, kTabsLeft, kTop, client.cx - kTabsLeft - 8, client.cy - kTop - 8, SWP_NOZORDER);
  RECT display{kTabsLeft, kTop, client.cx - 8, client.cy - 8};
  SendMessageW(tabs_, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
  for (auto& panels : pages_) {
    int x = display.left, total = display.right - display.left;
    for (size_t i = 0; i < panels.size(); ++i) {
      // The last panel takes what is left, so a page with one panel gets the full width. With two
      // panels and a width of 1000, the first gets 600 and the second 400.
      int width = i + 1 == panels.size() ? display.right - x : total * 3 / 5;
      // HWND_TOP keeps the panel above the tab control, its sibling. No flag shows the window, so
      // hidden panels stay hidden.
      SetWindowPos(panels[i], HWND_TOP, x, display.top, width, display.bottom - display.top, 0);
      x += width;
    }
  }
}

// An index that matches no page, such as the -1 of a tab control without a selection, hides all
// the panels.
void Form1::ShowPage(int index) {
  for (size_t i = 0; i < pages_.size(); ++i)
    for (HWND panel : pages_[i]) ShowWindow(panel, static_cast<int>(i) == index ? SW_SHOW : SW_HIDE);
}

}  // namespace shell
