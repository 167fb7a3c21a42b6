#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ui/Timer.h"

namespace tovimo::ui {

// Timers with one interval that share one tick handler, which takes the index of the timer that fired. Each
// timer keeps its own guard, so a tick never overlaps its own previous tick while the others run on. A slot
// may hold a timer that a panel owns and ticks itself; the array then switches that one and ticks it on request.
class TimerArray {
 public:
  TimerArray(int count, int intervalMilliseconds);
  TimerArray(const TimerArray&) = delete;
  TimerArray& operator=(const TimerArray&) = delete;

  int Count() const { return static_cast<int>(slots_.size()); }
  // The timer at index; std::out_of_range outside the array.
  Timer& operator[](int index);
  // Puts the panel's timer into the slot at index, with the array's interval; it keeps its own tick handler.
  void Adopt(int index, Timer& timer);

  std::function<void(int index)> onTick;

  // One tick of the timer at index now, under that timer's guard; an index outside the array does nothing.
  void Tick(int index);

 private:
  int interval_;
  std::vector<std::unique_ptr<Timer>> owned_;
  std::vector<Timer*> slots_;
};

}  // namespace tovimo::ui
