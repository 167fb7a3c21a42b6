/*
 * Builds the Quran panel's context from the main window's parts. The opening count and the filling
 * of the Bible lists are callbacks, evaluated at each call, so the parts they refer to must
 * outlive the context.
 */
#include "bible/BiblePanel.h"
#include "shell/connect/FeatureConnections.h"

namespace shell {

quran::QuranPanelContext QuranContextOf(MainWindowParts& parts) {
  db::TextDatabase& database = parts.database;
  return {.room = parts.fields.room,
          .roomChooserText = parts.roomChooserText,
          .buffers = parts.buffers,
          .postStyles = parts.postStyles,
          .recitationPlayer = parts.recitationPlayer,
          .preloadPlayer = parts.preloadPlayer,
          .connection = database.connection(),
          .recordset = database.quran.rows,
          .searchRecordset = database.quran.search,
          .pageRecordset = database.quran.pages,
          .databaseOpenings = [&database] { return database.Openings(); },
          .fillBibleLists =
              [&parts] {
                // Looked up at each call: the Bible panel may come later than this context, and
                // while it is null nothing is filled.
                if (auto* bible = parts.features.bible) bible->FillBibleBookLists();
              },
          .showPostStyles = parts.showPostStyles,
          .notify = parts.notify,
          .bookNumColumn = &parts.fields.BookNumColumn};
}

}  // namespace shell
