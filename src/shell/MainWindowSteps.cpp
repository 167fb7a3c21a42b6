// The start-up and shutdown steps, in the order they run; each panel's part is an operation of that panel. The
// steps marked kNeedsDatabase run again, once, when the database opens only after the start-up could not open it
// (RefillFromDatabase): each leaves what the person filled, chose or typed meanwhile.
#include "db/DbTexts.h"
#include "db/TextDatabase.h"
#include "settings/SettingsSection.h"
#include "shell/ResetPagingCursors.h"
#include "shell/MainWindow.h"
#include "shell/ShellTexts.h"
#include "ui/ProgramIcon.h"

namespace shell {

std::vector<Step> MainWindow::StartupSteps() {
  return {
      {"tray icon", [this] {
         trayIcon_.SetIcon(tovimo::ui::ProgramIcon(true));
         trayIcon_.SetVisible(true);
       }},
      {"mute preload player", [this] { PreloadPlayer.SetVolume(0); }},
      {"start picture", [this] {
         webPages.ShowStartPicture(settings::SettingsSection(store_, kAddressSection).Read(kStartPictureKey));
       }},
      {"mirror lists", [this] { hadithSearchPanel.MirrorResults(); }},
      {"hadith result columns", [this] { hadithSearchPanel.PrepareResultColumns(); }},
      {"bible verse columns", [this] { biblePanel.PrepareLists(); }},
      {"RefreshRoomList", [this] { roomControls.RefreshRoomList(); }},
      {"hide hadith results", [this] { hadithSearchPanel.HideResults(); }},
      {"choosers", [this] { libraryPanel.FillChooser(); }},
      {"OpenTextDatabase", [this] {
         database_.Open(settings::SettingsSection(store_, kDatabaseSection)
                            .Read(kDatabasePasswordKey, db::kDefaultDatabasePassword));
       }},
      {"commentary alignment", [this] { hadithCollectionsPanel.AlignCommentaryRight(); }},
      {"columns", [this] {
         fields_.SuraNameColumn = L"SuraName_ar";
         fields_.BookNumColumn = L"BookNum";
         fields_.VerseColumn = L"Quran_AR";
       }},
      {"FillSuraAndBibleLists", [this] {
         if (!quranPanel.SuraListFilled()) quranPanel.FillSuraAndBibleLists();
       }, kNeedsDatabase},
      {"FillBibleLanguageLists", [this] { quranPanel.FillBibleLanguageLists(); }},
      // The hadith tree is mirrored, with its pictures, when its panel is created.
      {"mirror trees", [this] { libraryPanel.MirrorTree(); }},
      {"tree images", [this] { libraryPanel.SetTreeImages(TreeImages); }},
      {"tree roots", [this] {
         libraryPanel.AddLibraryRoot();
         hadithCollectionsPanel.AddStartupRoot();
       }},
      // A book or the articles chosen since keep their own tree, read again when it read nothing.
      {"AddTopicNodes", [this] {
         if (libraryPanel.ShowsStartupTree()) libraryPanel.AddTopicNodes();
         else libraryPanel.ChooseEntryReadInVain();
       }, kNeedsDatabase},
      {"AddArticleNodes", [this] {
         if (libraryPanel.ShowsStartupTree()) libraryPanel.AddArticleNodes();
       }, kNeedsDatabase},
      // Twenty thousand hadiths would hold the start-up: the window fills their tree once it runs its events.
      {"hadith tree", [this] { hadithCollectionsPanel.FillTreeReadInVain(); }, kNeedsDatabase},
      // Each empties its lists before it fills them; the boxes keep what the person typed.
      {"ReloadReplyPairs", [this] { botPanel.ReloadReplyPairs(); }, kNeedsDatabase},
      {"ReloadGreetings", [this] { botPanel.ReloadGreetings(); }, kNeedsDatabase},
      {"ReloadSavedCategories", [this] { botPanel.ReloadSavedCategories(); }, kNeedsDatabase},
      {"ReloadBotLists", [this] { botPanel.ReloadBotLists(); }, kNeedsDatabase},
      {"expand roots", [this] {
         if (libraryPanel.ShowsStartupTree()) libraryPanel.ExpandRoot();
       }, kNeedsDatabase},
      {"LoadPlaylist", [this] { mediaPanel.LoadPlaylist(); }},
      {"ResetPagingCursors", [this] { ResetPagingCursors(database_); }, kNeedsDatabase},
      {"bible book", [this] {
         fields_.CurrentBibleBookNum = L"1";
         fields_.CurrentBibleBookName = L"Gn";
       }},
      {"ChooseBibleTranslation", [this] { biblePanel.ChooseFirstTranslation(); }},
      {"verse menu", [this] { biblePanel.LoadVerseMenu(); }, kNeedsDatabase},
      {"SavedCategoryChooser", [this] { botPanel.ChooseFirstSavedCategory(); }, kNeedsDatabase},
      {"right alignment", [this] {
         hadithCollectionsPanel.AlignTextsRight();
         libraryPanel.AlignPageRight();
         botPanel.AlignSavedTextRight();
       }},
      {"TafsirChooser ReciterChooser HadithSearchMode", [this] {
         quranPanel.ChooseStartEntries();
         hadithSearchPanel.ChooseFirstSearchMode();
       }},
      {"LoadMainSettings", [this] { LoadMainSettings(store_, settingControls_); }},
      // Empty settings get their defaults; a first start's city then gets its place.
      {"defaults", [this] {
         mediaPanel.FillDefaults();
         prayerPanel.FillDefaults();
         prayerAlarms->FillCityPlace();
         botPanel.FillDefaults();
       }},
      // The start-up goes on without a database that could not be opened; the person is told, without a wait.
      {"database notice", [this] { databaseNotice_.TellAfterStartup(hwnd()); }},
  };
}

// Those steps fill only what is still empty and choose only where nothing is chosen: what the person did since
// the start-up stays. The main settings are not loaded again: none fills or chooses in what the database fills,
// and a setting changed since the start-up wins over the stored one.
void MainWindow::RefillFromDatabase() {
  if (form_.Created()) RunSteps(StepsNeedingDatabase(StartupSteps()));
}

std::vector<Step> MainWindow::ShutdownSteps() {
  return {
      {"SavePlaylist", [this] { mediaPanel.SavePlaylist(); }},
      {"clear-text template window", [this] { clearTextWindow->Unload(); }},
      // The next start's alarms count with the place saved: only a place the user finished is it.
      {"place to save", [this] { prayerAlarms->WritePlaceToSave(); }},
      {"SaveMainSettings", [this] { SaveMainSettings(store_, settingControls_); }},
      {"tray icon", [this] { trayIcon_.SetVisible(false); }},
  };
}

}  // namespace shell
