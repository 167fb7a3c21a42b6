/*
 * Subclasses windows to add up how long their original procedures take to answer messages sent
 * from another thread or process. TimeAnswers keeps the original procedure in a map shared by all
 * timed windows, TimedProc measures around the call to it, and AnswersOf reads the sums. While an
 * OwnWork object lives, a shared counter suspends the measuring.
 */
#include "AnswerTime.h"

#include <map>

namespace fakeclient {

namespace {

struct TimedWindow {
  WNDPROC original = nullptr;
  long long ticks = 0;
  long long messages = 0;
  // Inside an answer: what the window sends itself meanwhile is part of it (InSendMessage still holds).
  bool answering = false;
};

std::map<HWND, TimedWindow> timed;
int ownWork = 0;

long long Ticks() {
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return now.QuadPart;
}

LRESULT CALLBACK TimedProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  TimedWindow& entry = timed[window];
  // Copied out first, because the WM_NCDESTROY branch erases the entry and still has to call the
  // procedure.
  const WNDPROC original = entry.original;
  if (message == WM_NCDESTROY) {
    timed.erase(window);
    return CallWindowProcW(original, window, message, wParam, lParam);
  }
  if (entry.answering || ownWork > 0 || !InSendMessage()) return CallWindowProcW(original, window, message, wParam, lParam);
  const long long begin = Ticks();
  entry.answering = true;
  const LRESULT result = CallWindowProcW(original, window, message, wParam, lParam);
  entry.answering = false;
  entry.ticks += Ticks() - begin;
  ++entry.messages;
  return result;
}

}  // namespace

void TimeAnswers(HWND window) {
  timed[window].original =
      reinterpret_cast<WNDPROC>(SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TimedProc)));
}

AnswerTime AnswersOf(HWND window) {
  const auto found = timed.find(window);
  if (found == timed.end()) return {};
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  // Multiplied before dividing to keep fractions of a second: 5000 ticks at 10000000 per second
  // give 500 microseconds.
  return {found->second.ticks * 1000000 / frequency.QuadPart, found->second.messages};
}

OwnWork::OwnWork() { ++ownWork; }

OwnWork::~OwnWork() { --ownWork; }

}  // namespace fakeclient
