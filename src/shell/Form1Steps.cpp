/*
 * Lists the main window's start-up and shutdown as named steps over its panels, fields and
 * settings, and fills the defaults that end the start-up. The order carries the dependencies: the
 * database is opened before the steps that work with database_, tree roots are added before they
 * are expanded, and the settings are loaded before the defaults look for empty boxes. At shutdown
 * the playlist and settings are saved before the tray icon goes.
 */
#include "shell/Form1.h"

#include <commctrl.h>

#include <stdexcept>

#include "db/DbTexts.h"
#include "db/TextDatabase.h"
#include "library/LibraryTexts.h"
#include "prayer/CityPlace.h"
#include "settings/SettingsSection.h"
#include "shell/DataFall.h"
#include "shell/ShellTexts.h"
#include "ui/ProgramIcon.h"
#include "ui/ScreenUnits.h"

namespace shell {
namespace {

void AddEntries(tovimo::ui::ComboBox& combo, const wchar_t* const* entries, size_t count) {
  for (size_t i = 0; i < count; ++i) combo.AddItem(entries[i]);
}

// Report view with full-row selection and the given column headers; widths in twips where given.
void PrepareReport(HWND list, const wchar_t* const* headers, size_t count, const int* twips) {
  // The view number is cleared before the new one is set, since adding LVS_REPORT (1) to
  // LVS_SMALLICON (2) would give LVS_LIST (3).
  SetWindowLongPtrW(list, GWL_STYLE, (GetWindowLongPtrW(list, GWL_STYLE) & ~LVS_TYPEMASK) | LVS_REPORT);
  SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
  for (size_t i = 0; i < count; ++i) {
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.pszText = const_cast<wchar_t*>(headers[i]);
    column.cx = twips ? tovimo::ui::TwipsToPixelsX(twips[i]) : 120;
    SendMessageW(list, LVM_INSERTCOLUMNW, i, reinterpret_cast<LPARAM>(&column));
  }
}

// A mirrored right-to-left layout for a control that was created without it.
void SetRtL(HWND control) {
  // Leaves the control visible whatever it was before; the results list is therefore hidden again
  // by a later step.
  ShowWindow(control, SW_HIDE);
  SetWindowLongPtrW(control, GWL_EXSTYLE, GetWindowLongPtrW(control, GWL_EXSTYLE) | WS_EX_LAYOUTRTL);
  ShowWindow(control, SW_SHOW);
}

void Mirror(HWND control) {
  SetWindowLongPtrW(control, GWL_EXSTYLE, GetWindowLongPtrW(control, GWL_EXSTYLE) | WS_EX_LAYOUTRTL);
}

}  // namespace

std::vector<Step> Form1::StartupSteps() {
  // These two handles are copied into the steps, so the panels must be created before the list is
  // built. The steps that capture this look up their controls when they run.
  HWND hadithResults = hadithSearchPanel.HadithResults.hwnd();
  HWND libraryTree = libraryPanel.LibraryTree;
  return {
      {"tray icon", [this] {
         sniper_.SetIcon(tovimo::ui::ProgramIcon(true));
         sniper_.SetVisible(true);
       }},
      {"mute preload player", [this] { PreloadPlayer.SetVolume(0); }},
      {"start picture", [this] {
         webPages.ShowStartPicture(settings::SettingsSection(store_, kAddressSection).Read(kStartPictureKey));
       }},
      {"mirror lists", [=] {
         SetRtL(hadithResults);
       }},
      {"hadith result columns", [=] {
         PrepareReport(hadithResults, kHadithResultColumns, std::size(kHadithResultColumns), nullptr);
       }},
      {"bible verse columns", [this] { biblePanel.PrepareLists(); }},
      {"RefreshRoomList", [this] { roomControls.RefreshRoomList(); }},
      {"hide hadith results", [=] { ShowWindow(hadithResults, SW_HIDE); }},
      {"choosers", [this] {
         AddEntries(libraryPanel.LibraryChooser, library::kLibraryEntries, std::size(library::kLibraryEntries));
       }},
      {"OpenTextDatabase", [this] {
         // A missing password setting falls back to the default one. Data_fall and the city lookup
         // below use the same database_, so this step has to come before them.
         database_.Open(settings::SettingsSection(store_, kDatabaseSection)
                            .Read(kDatabasePasswordKey, db::kDefaultDatabasePassword));
       }},
      {"commentary alignment",
       [this] { hadithCollectionsPanel.CommentaryView.SetSelAlignment(tovimo::ui::RichTextBox::Align::Right); }},
      {"columns", [this] {
         // Set before the fills below, so that whatever reads these shared fields finds the column
         // names in place.
         fields_.SuraNameColumn = L"SuraName_ar";
         fields_.BookNumColumn = L"BookNum";
         fields_.VerseColumn = L"Quran_AR";
       }},
      {"FillList4", [this] { quranPanel.FillList4(); }},
      {"FillList5", [this] { quranPanel.FillList5(); }},
      {"mirror trees", [=] {
         // The hadith tree is mirrored, with its pictures, when its panel is created.
         Mirror(libraryTree);
       }},
      {"tree images", [this] { libraryPanel.LibraryTreeView.SetImageList(TreeImages); }},
      {"tree roots", [this] {
         // Both roots come before the fill steps and before the expansion, which finds the library
         // root by its key.
         libraryPanel.AddLibraryRoot();
         hadithCollectionsPanel.AddStartupRoot();
       }},
      {"FillIt", [this] { libraryPanel.FillIt(); }},
      {"FillR", [this] { libraryPanel.FillR(); }},
      // Twenty thousand hadiths would hold the start-up: the window fills their tree once it runs its events.
      {"hadith tree", [this] { hadithCollectionsPanel.FillStartupTreeLater(); }},
      {"FillItt", [this] { botPanel.FillItt(); }},
      {"Fil", [this] { botPanel.Fil(); }},
      {"Fir", [this] { botPanel.Fir(); }},
      {"admin", [this] { botPanel.admin(); }},
      {"expand roots", [this] { libraryPanel.LibraryTreeView.Expand(kTreeRootKey); }},
      {"Get_list", [this] { mediaPanel.Get_list(); }},
      {"Data_fall", [this] { Data_fall(database_); }},
      {"bible book", [this] {
         fields_.CurrentBibleBookNum = L"1";
         fields_.CurrentBibleBookName = L"Gn";
       }},
      {"ChooseBibleTranslation", [this] { biblePanel.ChooseFirstTranslation(); }},
      {"Form8", [this] { biblePanel.LoadVerseMenu(); }},
      {"SavedCategoryChooser", [this] { botPanel.ChooseFirstSavedCategory(); }},
      {"right alignment", [this] {
         using Align = tovimo::ui::RichTextBox::Align;
         hadithCollectionsPanel.CommentaryView.SetSelAlignment(Align::Right);
         hadithCollectionsPanel.HadithText.SetSelAlignment(Align::Right);
         hadithCollectionsPanel.CommentarySource.SetSelAlignment(Align::Right);
         libraryPanel.LibraryPage.SetSelAlignment(Align::Right);
         botPanel.SavedTextBox.SetSelAlignment(Align::Right);
       }},
      {"TafsirChooser ReciterChooser HadithSearchMode", [this] {
         // Counted from 0, so this is the second commentary; the reciter and the search mode start
         // on their first entries.
         quranPanel.TafsirChooser.SetSelectedIndex(1);
         quranPanel.ReciterChooser.SetSelectedIndex(0);
         hadithSearchPanel.HadithSearchMode.SetSelectedIndex(0);
       }},
      {"LoadMainSettings", [this] { LoadMainSettings(store_, settingControls_); }},
      {"defaults", [this] { FillDefaults(); }},
  };
}

// Comes after the load step, so a stored value is kept and an empty box alone gets its default.
void Form1::FillDefaults() {
  // A template that holds only formatting has no plain text either and is refilled too.
  if (mediaPanel.NowPlayingTemplate.Text().empty()) mediaPanel.NowPlayingTemplate.SetText(kDefaultNowPlayingTemplate);
  if (prayerPanel.PrayerCity.Text().empty()) prayerPanel.PrayerCity.SetText(kDefaultPrayerCity);
  // Must follow the city default: on a first start the lookup uses the name filled in just above.
  FillCityPlace();
  if (botPanel.ReplyFontSize.Text().empty()) botPanel.ReplyFontSize.SetText(kDefaultReplyFontSize);
}

// A first start shows a city but no place: the city's row gives it, so today's times show at once. A city with
// no row leaves the boxes empty.
void Form1::FillCityPlace() {
  auto& p = prayerPanel;
  // One filled box is enough to stop here, so a place entered by hand is never mixed with values
  // from the city's row. A saved place that has been loaded again also skips the lookup.
  if (!p.PrayerLatitude.Text().empty() || !p.PrayerLongitude.Text().empty() || !p.PrayerTimeZone.Text().empty())
    return;
  // Looks the city up by the text in its box, so the spelling there decides whether a row is
  // found.
  auto place = prayer::CityPlace(database_.prayer, database_.connection(), p.PrayerCity.Text());
  if (!place) return;
  // The three values are written together from one row, so the place stays consistent.
  p.PrayerLatitude.SetText(place->latitude);
  p.PrayerLongitude.SetText(place->longitude);
  p.PrayerTimeZone.SetText(place->zone);
}

// The playlist, the text window and the settings come first, while their windows still exist;
// removing the tray icon is last.
std::vector<Step> Form1::ShutdownSteps() {
  return {
      {"Save_list", [this] { mediaPanel.Save_list(); }},
      {"Form10", [this] { clearTextWindow->Unload(); }},
      {"SaveMainSettings", [this] { SaveMainSettings(store_, settingControls_); }},
      {"tray icon", [this] { sniper_.SetVisible(false); }},
  };
}

}  // namespace shell
