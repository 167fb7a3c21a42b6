/*
 * Builds the library panel's context, mostly from addresses inside the window's parts; the
 * database and the fields must therefore stay in place as long as the panel uses them.
 */
#include "shell/connect/FeatureConnections.h"
#include "ui/ApplicationTitle.h"
#include "ui/MessageLoop.h"

namespace shell {

library::LibraryPanelContext LibraryContextOf(MainWindowParts& parts) {
  return {.room = &parts.fields.room,
          .roomChooserText = parts.roomChooserText,
          .connection = &parts.database.connection(),
          .pageRecordset = &parts.database.library.pages,
          .notify = parts.notify,
          .pumpEvents = [] { tovimo::ui::PumpPendingMessages(); },
          .applicationTitle = tovimo::ui::kApplicationTitle};
}

}  // namespace shell
