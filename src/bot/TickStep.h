#pragma once
// One step of the room bot's tick.
#include <source_location>
#include <utility>

#include "log/Log.h"

namespace bot {

// A failing step stays local: the tick goes on with its next step. The log tells the step by where it is written.
template <class F>
void Step(F&& step, const std::source_location& place = std::source_location::current()) {
  try {
    std::forward<F>(step)();
  } catch (...) {
    tovimo::log::CaughtFailureAt("bot step", place);
  }
}

}  // namespace bot
