#include "ui/FineTimer.h"

#include <windows.h>

#include <mmsystem.h>

#include <map>

#include "ui/MessageOnlyWindow.h"

namespace tovimo::ui {
namespace {

static_assert(FineTimer::kTickMessage == WM_APP + 0x71);
constexpr UINT kTickMessage = FineTimer::kTickMessage;

// A thread's live timers by serial: a tick posted before its timer stopped or died finds none.
std::map<std::uint32_t, FineTimer*>& LiveFineTimers() {
  thread_local std::map<std::uint32_t, FineTimer*> timers;
  return timers;
}

LRESULT CALLBACK SinkProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == kTickMessage) {
    const auto timer = LiveFineTimers().find(static_cast<std::uint32_t>(wParam));
    if (timer != LiveFineTimers().end()) timer->second->Run();
    return 0;
  }
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

// The calling thread's window for ticks, made on its first timer's start.
HWND Sink() {
  thread_local HWND sink = CreateMessageOnlyWindow(L"TovimoFineTimerSink", SinkProc);
  return sink;
}

std::uint32_t NextSerial() {
  static std::atomic<std::uint32_t> serial = 0;
  return ++serial;
}

DWORD WINAPI WaitingThread(void* timer) {
  static_cast<FineTimer*>(timer)->Wait();
  return 0;
}

bool PostTick(void* window, unsigned message, std::uintptr_t serial) {
  return PostMessageW(static_cast<HWND>(window), message, static_cast<WPARAM>(serial), 0) != FALSE;
}

}  // namespace

FineTimer::FineTimer(std::function<void()> onTick, Post post)
    : onTick_(std::move(onTick)), post_(post ? std::move(post) : Post(&PostTick)), serial_(NextSerial()) {}

FineTimer::~FineTimer() { Stop(); }

bool FineTimer::Start(int milliseconds) {
  Stop();
  posted_ = false;
  interval_ = milliseconds < 1 ? 1u : static_cast<unsigned>(milliseconds);
  sink_ = Sink();
  stop_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  if (!sink_ || !stop_) {
    Stop();
    return false;
  }
  // The system's waits end on its timer's steps (15.6 ms by default): a finer interval needs 1 ms steps, which cost
  // the whole computer power, so they are asked for only while such a timer runs.
  fineSteps_ = interval_ < static_cast<unsigned>(kCoarseStepMilliseconds);
  if (fineSteps_) timeBeginPeriod(1);
  LiveFineTimers()[serial_] = this;
  thread_ = CreateThread(nullptr, 0, &WaitingThread, this, 0, nullptr);
  if (!thread_) Stop();
  return thread_ != nullptr;
}

void FineTimer::Stop() {
  if (stop_) {
    SetEvent(stop_);
    // The thread only waits and posts: it ends at once, and no tick is posted by it after this.
    if (thread_) WaitForSingleObject(thread_, INFINITE);
    if (thread_) CloseHandle(thread_);
    CloseHandle(stop_);
  }
  if (fineSteps_) timeEndPeriod(1);
  fineSteps_ = false;
  thread_ = nullptr;
  stop_ = nullptr;
  LiveFineTimers().erase(serial_);
  serial_ = NextSerial();
}

// On the waiting thread; sink_, serial_ and interval_ do not change while it runs (Stop joins it first). A tick that
// could not be posted leaves the flag clear, so the next interval tries again.
void FineTimer::Wait() {
  while (WaitForSingleObject(stop_, interval_) == WAIT_TIMEOUT)
    if (!posted_.exchange(true) && !post_(sink_, kTickMessage, serial_)) posted_ = false;
}

// The flag is cleared after the handler: a tick posted while a slow one runs would always be ahead of the input,
// the painting and the window timers waiting behind it.
void FineTimer::Run() {
  const std::uint32_t serial = serial_;
  if (onTick_) onTick_();
  const auto alive = LiveFineTimers().find(serial);
  if (alive != LiveFineTimers().end()) alive->second->posted_ = false;
}

}  // namespace tovimo::ui
