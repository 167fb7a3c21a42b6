#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "ui/HandlerPlace.h"

namespace tovimo::ui {

// Runs an event handler. The handler is copied first, so it may replace itself while it runs; a failure it
// lets escape ends that handler's operation only, goes to the log and never unwinds through a window procedure.
template <class... Args>
void RunHandler(const HandlerPlace& place, const std::function<void(Args...)>& handler,
                std::type_identity_t<Args>... args) {
  if (!handler) return;
  auto copy = handler;
  try {
    copy(std::forward<Args>(args)...);
  } catch (...) {
    LogHandlerFailure(place);
  }
}

}  // namespace tovimo::ui
