#pragma once
// One step of the room bot's tick.
#include <utility>

namespace bot {

// A failing step stays local: the tick goes on with its next step.
template <class F>
void Step(F&& step) {
  try {
    std::forward<F>(step)();
  } catch (...) {
  }
}

}  // namespace bot
