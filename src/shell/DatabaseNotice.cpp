#include "shell/DatabaseNotice.h"

#include "db/FailureMessages.h"

namespace shell {

void DatabaseNotice::TellAfterStartup(HWND owner) {
  db::Connection& connection = database_.connection();
  if (!connection.IsOpen()) {
    notice_.Show(owner, db::OpenFailedMessage(database_.File(), connection.Error()));
    toldOnPage_ = true;
  } else if (connection.IsFileReadOnly()) {
    notice_.Show(owner, db::ReadOnlyDatabaseMessage(database_.File()));
  }
  connection.onReadWhileClosed = [this, owner] {
    if (toldOnPage_) return;
    toldOnPage_ = true;
    notice_.Show(owner, db::NeedsDatabaseMessage(database_.connection().Error()));
  };
}

}  // namespace shell
