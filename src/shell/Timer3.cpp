/*
 * Routes each timer's tick by its index to the operation stored under it; Start enables the timers
 * that EnabledAtStart names.
 */
#include "shell/Timer3.h"

namespace shell {

Timer3::Timer3() {
  timers_.onTick = [this](int index) { operations.Run(index); };
}

void Timer3::Start() {
  for (int i = 0; i < kTimer3Count; ++i)
    if (EnabledAtStart(i)) timers_[i].SetEnabled(true);
}

}  // namespace shell
