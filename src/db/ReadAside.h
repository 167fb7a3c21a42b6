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
// it quietly, so read finds nothing.
template <class Read>
auto ReadAside(const Connection& main, Read read) {
  return tovimo::ui::WaitAside([file = main.File(), read = std::move(read)] {
    HoldWorkerRead();
    Connection own;
    own.OpenReadOnly(file);
    return read(own);
  });
}

}  // namespace db
