/*
 * Runs a handler at an interval, driven by a window timer or a FineTimer. The setters record what
 * is wanted and Apply starts or stops the timer to match; ticks of both kinds end in Tick, which
 * blocks re-entry. LiveTimers lists the existing objects, because a queued WM_TIMER can outlast
 * the Timer its id points to.
 */
#include "ui/Timer.h"

#include <windows.h>

#include <set>

#include "ui/FineTimer.h"
#include "ui/Handler.h"
#include "ui/MessageOnlyWindow.h"

namespace tovimo::ui {
namespace {

std::set<Timer*>& LiveTimers() {
  static std::set<Timer*> timers;
  return timers;
}

LRESULT CALLBACK SinkProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_TIMER) {
    // A tick taken from the queue before its timer was switched off is dropped: it ticks only while enabled.
    auto* timer = reinterpret_cast<Timer*>(wParam);
    // Membership comes first: the pointer may be followed only if its Timer still exists.
    if (LiveTimers().count(timer) && timer->Enabled()) timer->Tick();
    return 0;
  }
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

// Every timer's WM_TIMER goes to one message-only window; the timer id is the Timer's address.
HWND Sink() {
  static HWND sink = CreateMessageOnlyWindow(L"TovimoTimerSink", SinkProc);
  return sink;
}

}  // namespace

Timer::Timer() { LiveTimers().insert(this); }

Timer::~Timer() {
  *alive_ = false;
  StopRunning();
  LiveTimers().erase(this);
}

void Timer::StopRunning() {
  if (!running_) return;
  if (fine_)
    fine_->Stop();
  else
    KillTimer(Sink(), reinterpret_cast<UINT_PTR>(this));
  running_ = false;
}

void Timer::SetInterval(int milliseconds) {
  interval_ = milliseconds < 0 ? 0 : milliseconds;
  // Apply leaves a running timer alone, so without this stop the old interval would stay in force.
  StopRunning();
  Apply();
}

void Timer::SetPrecision(Precision precision) {
  if (precision == precision_) return;
  // Must precede the change of fine_, by which StopRunning picks the kind to stop.
  StopRunning();
  precision_ = precision;
  fine_.reset();
  if (precision_ == Precision::Fine)
    fine_ = std::make_unique<FineTimer>([this] {
      if (enabled_) Tick();
    });
  Apply();
}

void Timer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Apply();
}

void Timer::Apply() {
  // An enabled timer with interval 0 stays stopped until SetInterval gives it a positive one.
  bool wanted = enabled_ && interval_ > 0;
  if (wanted && !running_) {
    running_ = fine_ ? fine_->Start(interval_)
                     : SetTimer(Sink(), reinterpret_cast<UINT_PTR>(this), static_cast<UINT>(interval_), nullptr) != 0;
  } else if (!wanted && running_) {
    StopRunning();
  }
}

void Timer::Tick() {
  if (ticking_) return;
  ticking_ = true;
  // The handler may destroy this timer; the shared flag outlives it and tells whether ticking_ can
  // still be written.
  auto alive = alive_;
  RunHandler({"timer tick"}, onTick);
  if (*alive) ticking_ = false;
}

}  // namespace tovimo::ui
