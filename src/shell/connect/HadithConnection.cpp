/*
 * Connects the hadith collections, the hadith search and the timed posts to each other and to the
 * window's parts. The two panels' contexts look their optional neighbours up when called, while
 * the reader for the timed posts binds to both panels at once.
 */
#include "shell/ResetPagingCursors.h"
#include "shell/FeatureTimers.h"
#include "shell/connect/FeatureConnections.h"

namespace shell {

hadith::HadithCollectionsContext HadithCollectionsContextOf(MainWindowParts& parts,
                                                            const tovimo::ui::ImageList& treeImages) {
  db::TextDatabase& database = parts.database;
  MainWindowFeatures& f = parts.features;
  // The callbacks hold references to the database and the features, which must outlive the panel.
  return {.connection = database.connection(),
          .recordset = database.hadith.rows,
          .gradedRecordset = database.hadith.graded,
          .treeImages = treeImages,
          .resetPagingRecordsets = [&database] { ResetPagingCursors(database); },
          .showingAnotherHadith =
              [&f] {
                // The narrator belongs to the search, so it is dropped there when the view moves
                // to another hadith; without a search there is none to forget.
                if (f.hadithSearch) f.hadithSearch->ForgetNarrator();
              },
          .delayClock = parts.delayClock};
}

hadith::HadithSearchContext HadithSearchContextOf(MainWindowParts& parts, hadith::HadithCollectionsPanel& view) {
  MainWindowFeatures& f = parts.features;
  bridge::RoomState& room = parts.fields.room;
  // The view is passed in rather than taken from the features, so this does not depend on
  // `hadithCollections` being set.
  return {.connection = parts.database.connection(),
          .view = view,
          .roomAttached = [&room] { return room.RoomAttached; },
          .hadithPostTimerOn = [&f] { return f.timers && f.timers->HadithPostTimer().Enabled(); },
          .switchHadithPostTimer =
              [&f](bool on) {
                // While there are no timers, switching does nothing and the query above reports
                // the timer as off.
                if (f.timers) f.timers->HadithPostTimer().SetEnabled(on);
              },
          .switchCommentaryPostTimer =
              [&f](bool on) {
                if (f.timers) f.timers->CommentaryPostTimer().SetEnabled(on);
              }};
}

// Both panels must be built before this call, since their pointers are dereferenced without a
// check, and must outlive the reader, which keeps references to them.
hadith::HadithViewReader HadithViewOf(MainWindowParts& parts) {
  auto& h = *parts.features.hadithCollections;
  auto& search = *parts.features.hadithSearch;
  return {.hadith =
              [&h, &search] {
                // One reading supplies the view's fields, so they belong to the same hadith;
                // narrator and postTakhrij are added from the search at that moment.
                const auto shown = h.ReadShownHadith();
                return hadith::HadithFields{.text = shown.text,
                                            .selection = shown.selection,
                                            .source = shown.source,
                                            .kitab = shown.kitab,
                                            .chapter = shown.chapter,
                                            .grader = shown.grader,
                                            .number = shown.number,
                                            .narrator = search.Narrator(),
                                            .grade = shown.grade,
                                            .postTakhrij = search.PostsTakhrij()};
              },
          .commentaryText = [&h] { return h.CommentaryText(); },
          .commentarySelection = [&h] { return hadith::ParagraphEndsAsCrLf(h.CommentarySelection()); },
          .setSendCaption = [&search](const std::wstring& caption) { search.SetSendCaption(caption); }};
}

}  // namespace shell
