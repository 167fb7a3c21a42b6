#include "shell/DataFall.h"
#include "shell/Timer3.h"
#include "shell/connect/FeatureConnections.h"

namespace shell {

hadith::HadithCollectionsContext HadithCollectionsContextOf(MainWindowParts& parts,
                                                            const tovimo::ui::ImageList& treeImages) {
  db::TextDatabase& database = parts.database;
  MainWindowFeatures& f = parts.features;
  return {.connection = database.connection(),
          .recordset = database.hadith.rows,
          .gradedRecordset = database.hadith.graded,
          .treeImages = treeImages,
          .resetPagingRecordsets = [&database] { Data_fall(database); },
          .showingAnotherHadith =
              [&f] {
                if (f.hadithSearch) f.hadithSearch->HadithNarrator.SetText(L"");
              },
          .delayClock = parts.delayClock};
}

hadith::HadithSearchContext HadithSearchContextOf(MainWindowParts& parts, hadith::HadithCollectionsPanel& view) {
  MainWindowFeatures& f = parts.features;
  bridge::RoomState& room = parts.fields.room;
  return {.connection = parts.database.connection(),
          .view = view,
          .roomAttached = [&room] { return room.RoomAttached; },
          .hadithPostTimerOn = [&f] { return f.timers && f.timers->HadithPostTimer().Enabled(); },
          .switchHadithPostTimer =
              [&f](bool on) {
                if (f.timers) f.timers->HadithPostTimer().SetEnabled(on);
              },
          .switchCommentaryPostTimer =
              [&f](bool on) {
                if (f.timers) f.timers->CommentaryPostTimer().SetEnabled(on);
              }};
}

hadith::HadithViewReader HadithViewOf(MainWindowParts& parts) {
  auto& h = *parts.features.hadithCollections;
  auto& search = *parts.features.hadithSearch;
  return {.hadith =
              [&h, &search] {
                hadith::HadithFields fields;
                fields.text = h.HadithText.Text();
                fields.selection = h.HadithText.SelText();
                fields.source = h.HadithSource.Text();
                fields.kitab = h.HadithKitab.Text();
                fields.chapter = h.HadithChapter.Text();
                fields.grader = h.HadithGrader.Text();
                fields.number = h.HadithNumber.Text();
                fields.narrator = search.HadithNarrator.Text();
                fields.grade = h.HadithGrade.Text();
                fields.postTakhrij = search.PostTakhrij.Checked();
                return fields;
              },
          .commentaryText = [&h] { return h.CommentaryView.Text(); },
          .commentarySelection = [&h] { return hadith::ParagraphEndsAsCrLf(h.CommentaryView.SelText()); },
          .setSendCaption = [&search](const std::wstring& caption) { search.HadithSendButton.SetText(caption); }};
}

}  // namespace shell
