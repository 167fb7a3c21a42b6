/*
 * Fills the navigation table's operations with calls to the panels that are built. Each block
 * handles one feature and is passed over when its pointer is null, leaving those operations as
 * they were. The table's click handlers then reach the panels through these operations without
 * knowing their types.
 */
#include "shell/connect/FeatureConnections.h"
#include "shell/connect/NavigationTable.h"

namespace shell {

// Call this after the features are built: a panel set in `f` later is not picked up until this
// runs again.
void ConnectNavigation(NavigationTable& table, MainWindowFeatures& f) {
  NavigationOperations& ops = table.ops;
  // The lambdas copy the panel's pointer and not `f`, so each panel must live as long as its
  // operations can be run.
  if (library::LibraryPanel* l = f.library) {
    ops.CollapseBookTree = [l] { l->CollapseBookTree(); };
    ops.GoToBookPage = [l] { l->GoToBookPage(); };
    ops.NextBookPage = [l] { l->NextBookPage(); };
    ops.PreviousBookPage = [l] { l->PreviousBookPage(); };
    ops.FirstBookPage = [l] { l->FirstBookPage(); };
    ops.LastBookPage = [l] { l->LastBookPage(); };
    ops.ToggleBookPageWidth = [l] { l->ToggleBookPageWidth(); };
    ops.SearchLibrary = [l] { l->SearchLibrary(); };
    ops.ShowArticleEditor = [l] { l->ShowArticleEditor(); };
  }
  if (quran::QuranPanel* q = f.quran) {
    ops.NextQuranPage = [q] { q->NextQuranPage(); };
    ops.PreviousQuranPage = [q] { q->PreviousQuranPage(); };
    ops.GoToQuranPage = [q] { q->GoToQuranPage(); };
    ops.ToggleQuranPageView = [q] { q->ToggleQuranPageView(); };
    ops.ToggleTafsirWidth = [q] { q->ToggleTafsirWidth(); };
    ops.ToggleVolumeSlider = [q] { q->ToggleVolumeSlider(); };
    // The names differ here: the find operation runs the panel's method that colours the word.
    ops.FindInTafsir = [q] { q->ColorTafsirFindWord(); };
  }
  if (hadith::HadithCollectionsPanel* h = f.hadithCollections) {
    ops.NextHadithRecord = [h] { h->NextHadithRecord(); };
    ops.LastHadithRecord = [h] { h->LastHadithRecord(); };
    ops.FirstHadithRecord = [h] { h->FirstHadithRecord(); };
    ops.GoToHadithRecord = [h] { h->GoToHadithRecord(); };
    ops.PreviousHadithRecord = [h] { h->PreviousHadithRecord(); };
  }
  // The bot has a single operation in the table.
  if (bot::BotPanel* b = f.bot) ops.ToggleForbiddenWordsView = [b] { b->ToggleForbiddenWordsView(); };
  if (bible::BiblePanel* b = f.bible) {
    ops.NextBibleCommentary = [b] { b->NextBibleCommentary(); };
    ops.PreviousBibleCommentary = [b] { b->PreviousBibleCommentary(); };
    ops.FirstBibleCommentary = [b] { b->FirstBibleCommentary(); };
    ops.LastBibleCommentary = [b] { b->LastBibleCommentary(); };
    ops.GoToBibleCommentary = [b] { b->GoToBibleCommentary(); };
    ops.FindInBibleCommentary = [b] { b->FindInBibleCommentary(); };
  }
}

}  // namespace shell
