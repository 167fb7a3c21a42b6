#include "bot/AutomaticPostPace.h"

namespace bot {
namespace {

// Readings of the clock made seconds differ from their exact difference by far less than this.
constexpr double kClockRounding = 1e-6;

}  // namespace

void AutomaticPostPace::NewTick() {
  taken_ = false;
  timedKept_ = timedWaiting_;
  if (!timedWaiting_) timedWaitsSince_.reset();
  timedWaiting_ = false;
  clearTextAsked_ = false;
}

bool AutomaticPostPace::GapPassed(double now) const {
  return !lastPost_ || now - *lastPost_ >= kLeastGapSeconds - kClockRounding;
}

bool AutomaticPostPace::Free(double now) const { return !taken_ && GapPassed(now); }

void AutomaticPostPace::Take(double now) {
  taken_ = true;
  lastPost_ = now;
}

bool AutomaticPostPace::TakeOrSkip(double now) {
  if (timedKept_ || timedWaiting_ || clearTextWaitsSince_ || !Free(now)) {
    ++skipped_;
    return false;
  }
  Take(now);
  return true;
}

// A clear text that waits is tried first in a tick's timed steps: a timed post finds a post free only when no
// clear text that began waiting before it does.
bool AutomaticPostPace::TakeOrWait(double now) {
  if (!Free(now)) {
    timedWaiting_ = true;
    if (!timedWaitsSince_) timedWaitsSince_ = now;
    return false;
  }
  Take(now);
  timedWaitsSince_.reset();
  return true;
}

bool AutomaticPostPace::TakeClearText(double now) {
  if (clearTextAsked_) return false;
  clearTextAsked_ = true;
  if (!clearTextWaitsSince_) clearTextWaitsSince_ = now;
  return TakeWaitingClearText(now);
}

bool AutomaticPostPace::TakeWaitingClearText(double now) {
  if (!clearTextWaitsSince_ || !Free(now)) return false;
  if (timedWaitsSince_ && *timedWaitsSince_ < *clearTextWaitsSince_) return false;
  Take(now);
  clearTextWaitsSince_.reset();
  return true;
}

bool AutomaticPostPace::TakeBetweenTicks(double now) {
  if (!GapPassed(now)) return false;
  Take(now);
  return true;
}

}  // namespace bot
