#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "ui/HandlerPlace.h"

namespace tovimo::ui {

// Counts a handler as under way on this thread for as long as it lives; every way into a handler holds one.
class HandlerUnderWay {
 public:
  HandlerUnderWay() { ++Depth(); }
  ~HandlerUnderWay() { --Depth(); }
  HandlerUnderWay(const HandlerUnderWay&) = delete;
  HandlerUnderWay& operator=(const HandlerUnderWay&) = delete;

  // The handlers under way on this thread, the caller's own included: more than one while a handler waits with
  // window events running (Delay, a search on a worker, a modal box) and another runs meanwhile.
  static int Count() { return Depth(); }

 private:
  static int& Depth() {
    static thread_local int depth = 0;
    return depth;
  }
};

// Runs an event handler. The handler is copied first, so it may replace itself while it runs; a failure it
// lets escape ends that handler's operation only, goes to the log and never unwinds through a window procedure.
template <class... Args>
void RunHandler(const HandlerPlace& place, const std::function<void(Args...)>& handler,
                std::type_identity_t<Args>... args) {
  if (!handler) return;
  auto copy = handler;
  const HandlerUnderWay underWay;
  try {
    copy(std::forward<Args>(args)...);
  } catch (...) {
    LogHandlerFailure(place);
  }
}

}  // namespace tovimo::ui
