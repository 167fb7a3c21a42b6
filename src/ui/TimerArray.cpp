/*
 * Builds timers that pass their index to one shared handler. Access goes through slots_, while
 * owned_ keeps the timers made here alive.
 */
#include "ui/TimerArray.h"

#include <stdexcept>

#include "ui/Handler.h"

namespace tovimo::ui {

TimerArray::TimerArray(int count, int intervalMilliseconds) : interval_(intervalMilliseconds) {
  for (int i = 0; i < count; ++i) {
    auto timer = std::make_unique<Timer>();
    timer->SetInterval(interval_);
    timer->onTick = [this, i] { RunHandler({"tick of timer", nullptr, i}, onTick, i); };
    slots_.push_back(timer.get());
    owned_.push_back(std::move(timer));
  }
}

Timer& TimerArray::operator[](int index) {
  if (index < 0 || index >= Count()) throw std::out_of_range("timer index");
  return *slots_[index];
}

void TimerArray::Adopt(int index, Timer& timer) {
  Timer& old = (*this)[index];
  timer.SetInterval(interval_);
  // Copied before the old timer is switched off, so the adopted one carries on in the same state.
  timer.SetEnabled(old.Enabled());
  old.SetEnabled(false);
  // Only the address is kept, so the adopted timer must outlive its use here.
  slots_[index] = &timer;
}

void TimerArray::Tick(int index) {
  if (index < 0 || index >= Count()) return;
  slots_[index]->Tick();
}

}  // namespace tovimo::ui
