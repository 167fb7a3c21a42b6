/*
 * Builds the Bible panel's context from the main window's parts, and routes its two kinds of
 * button clicks to the navigation table.
 */
#include "shell/connect/NavigationTable.h"
#include "shell/connect/FeatureConnections.h"

namespace shell {

bible::BiblePanelContext BibleContextOf(MainWindowParts& parts) {
  // The callbacks keep a reference to the features, so the parts must outlive the context.
  MainWindowFeatures& f = parts.features;
  db::TextDatabase& database = parts.database;
  return {.room = parts.fields.room,
          .roomChooserText = parts.roomChooserText,
          .buffers = parts.buffers,
          .postStyles = parts.postStyles,
          .connection = database.connection(),
          .recordset = database.bible.rows,
          .searchRecordset = database.bible.search,
          .commentaryRecordset = database.bible.commentary,
          .CurrentBibleBookNum = parts.fields.CurrentBibleBookNum,
          .CurrentBibleBookName = parts.fields.CurrentBibleBookName,
          .mainWindow = parts.mainWindow,
          .pagingButtonClick =
              [&f](int index) {
                // Looked up at each click: the table may be set after this context was made, and
                // until then a click does nothing.
                if (f.navigation) f.navigation->PagingButtonClick(index);
              },
          .pageAndViewButtonClick =
              [&f](int index) {
                if (f.navigation) f.navigation->PageAndViewButtonClick(index);
              }};
}

}  // namespace shell
