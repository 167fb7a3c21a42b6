#pragma once
// What the start-up fills from the text database, filled when the database opens only after the start-up could
// not open it: the refill runs once, whatever opens the file and however often. A read or a save that opens the
// file may lie deep inside a handler that waits with window events running (Delay, a search on a worker, a modal
// box): the refill waits until no handler is under way, so that no panel is entered again from inside its own
// read and no handler finds its lists changed under it.
#include <functional>

#include "ui/Timer.h"

namespace shell {

class StartupRefill {
 public:
  explicit StartupRefill(std::function<void()> refill);

  // The database opened after a failed open: the refill runs once the handlers under way have returned.
  void DatabaseOpened();

 private:
  void Tick();

  std::function<void()> refill_;
  tovimo::ui::Timer timer_;
  bool done_ = false;
};

}  // namespace shell
