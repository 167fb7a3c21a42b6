#include "shell/StartupRefill.h"

#include <utility>

#include "ui/Handler.h"

namespace shell {
namespace {

// How soon the refill looks again whether the handlers under way have returned.
constexpr int kLookAgainMilliseconds = 50;

}  // namespace

StartupRefill::StartupRefill(std::function<void()> refill) : refill_(std::move(refill)) {
  timer_.SetInterval(kLookAgainMilliseconds);
  timer_.onTick = [this] { Tick(); };
}

void StartupRefill::DatabaseOpened() {
  if (!done_) timer_.SetEnabled(true);
}

void StartupRefill::Tick() {
  // This tick is a handler of its own: any other is one that waits, and the refill waits for it.
  if (tovimo::ui::HandlerUnderWay::Count() > 1) return;
  timer_.SetEnabled(false);
  done_ = true;
  if (refill_) refill_();
}

}  // namespace shell
