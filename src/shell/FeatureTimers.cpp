/*
 * Routes each timer's tick, by index, to its operation and switches on the start-up timers.
 */
#include "shell/FeatureTimers.h"

namespace shell {

FeatureTimers::FeatureTimers() {
  timers_.onTick = [this](int index) { operations.Run(index); };
}

void FeatureTimers::Start() {
  for (int i = 0; i < kFeatureTimerCount; ++i)
    if (EnabledAtStart(i)) timers_[i].SetEnabled(true);
}

}  // namespace shell
