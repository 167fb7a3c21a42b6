#include "shell/DatabaseNotice.h"

#include <utility>

#include "db/FailureMessages.h"

namespace shell {

DatabaseNotice::DatabaseNotice(db::TextDatabase& database, std::function<void()> fileOpened)
    : database_(database), fileOpened_(std::move(fileOpened)) {
  // What the notice says of the failed open is over; a read that fails on the file now is told on its own.
  database_.connection().onOpenedAgain = [this] {
    notice_.Close();
    toldOnPage_ = false;
    if (fileOpened_) fileOpened_();
  };
}

void DatabaseNotice::TellAfterStartup(HWND owner) {
  db::Connection& connection = database_.connection();
  if (!connection.IsOpen()) {
    notice_.Show(owner, db::OpenFailedMessage(database_.File(), connection.Error()));
    toldOnPage_ = true;
  } else if (connection.Error().code != 0) {
    // The start-up saves nothing: what failed is one of its reads, which left a list or a tree empty.
    notice_.Show(owner, db::ReadFailedMessage(connection.Error()));
    toldOnPage_ = true;
  } else if (connection.IsFileReadOnly()) {
    notice_.Show(owner, db::ReadOnlyDatabaseMessage(database_.File()));
  }
  connection.onReadFailed = [this, owner] {
    if (toldOnPage_) return;
    toldOnPage_ = true;
    const db::Connection& connection = database_.connection();
    notice_.Show(owner, connection.IsOpen() ? db::ReadFailedMessage(connection.Error())
                                            : db::NeedsDatabaseMessage(connection.Error()));
  };
}

}  // namespace shell
