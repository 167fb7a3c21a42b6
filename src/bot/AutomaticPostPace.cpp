#include "bot/AutomaticPostPace.h"

namespace bot {

void AutomaticPostPace::NewTick() {
  taken_ = false;
  keptForTimed_ = timedWaiting_;
  timedWaiting_ = false;
  clearTextTaken_ = false;
}

bool AutomaticPostPace::TakeOrSkip() {
  if (taken_ || keptForTimed_) {
    ++skipped_;
    return false;
  }
  taken_ = true;
  return true;
}

bool AutomaticPostPace::TakeOrWait() {
  if (taken_) {
    timedWaiting_ = true;
    return false;
  }
  taken_ = true;
  keptForTimed_ = false;
  return true;
}

bool AutomaticPostPace::TakeClearText() {
  if (clearTextTaken_) return false;
  clearTextTaken_ = true;
  return true;
}

}  // namespace bot
