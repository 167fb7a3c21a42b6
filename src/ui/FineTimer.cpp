#include "ui/FineTimer.h"

#include <windows.h>

#include <mmsystem.h>

#include <map>

namespace tovimo::ui {
namespace {

static_assert(FineTimer::kTickMessage == WM_APP + 0x71);
constexpr UINT kTickMessage = FineTimer::kTickMessage;

// The live timers by serial: a tick posted before its timer stopped or died finds none.
std::map<std::uint32_t, FineTimer*>& LiveFineTimers() {
  static std::map<std::uint32_t, FineTimer*> timers;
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

// Created on the first timer's thread, which every tick then runs on.
HWND Sink() {
  static HWND sink = [] {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = SinkProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"TovimoFineTimerSink";
    RegisterClassExW(&wc);
    return CreateWindowExW(0, wc.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
  }();
  return sink;
}

std::uint32_t NextSerial() {
  static std::uint32_t serial = 0;
  return ++serial;
}

void CALLBACK OnTimer(UINT, UINT, DWORD_PTR user, DWORD_PTR, DWORD_PTR) {
  reinterpret_cast<FineTimer*>(user)->Post();
}

}  // namespace

FineTimer::FineTimer(std::function<void()> onTick) : onTick_(std::move(onTick)), serial_(NextSerial()) {
  Sink();
}

FineTimer::~FineTimer() { Stop(); }

bool FineTimer::Start(int milliseconds) {
  Stop();
  posted_ = false;
  LiveFineTimers()[serial_] = this;
  const UINT interval = milliseconds < 1 ? 1 : static_cast<UINT>(milliseconds);
  timer_ = timeSetEvent(interval, 1, OnTimer, reinterpret_cast<DWORD_PTR>(this),
                        TIME_PERIODIC | TIME_CALLBACK_FUNCTION | TIME_KILL_SYNCHRONOUS);
  if (timer_ == 0) LiveFineTimers().erase(serial_);
  return timer_ != 0;
}

void FineTimer::Stop() {
  // Synchronous: once it returns, the timer thread runs no callback of this timer.
  if (timer_ != 0) timeKillEvent(timer_);
  timer_ = 0;
  LiveFineTimers().erase(serial_);
  serial_ = NextSerial();
}

void FineTimer::Post() {
  if (!posted_.exchange(true)) PostMessageW(Sink(), kTickMessage, static_cast<WPARAM>(serial_), 0);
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
