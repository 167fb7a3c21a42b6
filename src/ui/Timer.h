#pragma once

#include <functional>
#include <memory>

namespace tovimo::ui {

// A window timer, or a fine one (FineTimer.h) for intervals shorter than a window timer keeps. It ticks while
// enabled with an interval above zero. A tick that comes while the previous one is still running (its handler waits
// in Delay) is skipped, so a handler is never entered twice.
class FineTimer;

class Timer {
 public:
  enum class Precision { Window, Fine };

  Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
  ~Timer();

  int Interval() const { return interval_; }
  // Milliseconds; a running timer starts counting again.
  void SetInterval(int milliseconds);
  bool Enabled() const { return enabled_; }
  // Enabling a stopped timer starts a full interval; enabling a running one changes nothing.
  void SetEnabled(bool enabled);

  Precision precision() const { return precision_; }
  // A running timer starts counting again.
  void SetPrecision(Precision precision);

  std::function<void()> onTick;

  // Runs one tick now, under the same guard against re-entry.
  void Tick();

 private:
  void Apply();
  void StopRunning();

  int interval_ = 0;
  bool enabled_ = false;
  bool running_ = false;
  bool ticking_ = false;
  Precision precision_ = Precision::Window;
  std::unique_ptr<FineTimer> fine_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tovimo::ui
