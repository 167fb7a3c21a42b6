#pragma once
// A long read (a search over whole tables) on a worker thread with a read-only connection of its own to the
// database of the window thread's connection, while the window keeps answering (tovimo::ui::WaitAside). The
// read gets everything else by value. Windows flavour only.
#include <utility>

#include "db/Connection.h"
#include "db/WorkerReadHold.h"
#include "ui/WaitAside.h"

namespace db {

// Returns read(connection) once the worker has ended; a connection that cannot be opened fails every query on
// it, so read finds nothing. Without the main connection's file there is nothing to read: read gets a closed
// connection at once, and a main connection whose open failed tells so (Connection::ReadyToRead). What failed on
// the worker's connection (its open, a read) is told by the main one, on the window's thread.
template <class Read>
auto ReadAside(Connection& main, Read read) {
  if (!main.ReadyToRead()) {
    Connection closed;
    return read(closed);
  }
  DatabaseError failed;
  auto found = tovimo::ui::WaitAside([file = main.File(), read = std::move(read), &failed] {
    HoldWorkerRead();
    Connection own;
    own.OpenReadOnly(file);
    auto result = read(own);
    failed = own.Error();
    return result;
  });
  if (failed.code != 0) main.ReadFailedAside(failed);
  return found;
}

}  // namespace db
