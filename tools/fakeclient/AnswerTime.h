#pragma once
// The time a window's procedure spends answering messages sent to it from another thread or process: what a
// program that reads the client from outside costs the client's own window thread.
#include <windows.h>

namespace fakeclient {

struct AnswerTime {
  long long microseconds = 0;
  long long messages = 0;
};

// Times window's answers from now on, until it is destroyed.
void TimeAnswers(HWND window);
// The answers timed so far; nothing for a window not timed.
AnswerTime AnswersOf(HWND window);

// While it lives, the stand-in carries out a control-channel request: that request came from another process,
// but what the stand-in sends its own windows meanwhile is its own work, not an answer.
class OwnWork {
 public:
  OwnWork();
  ~OwnWork();
  OwnWork(const OwnWork&) = delete;
  OwnWork& operator=(const OwnWork&) = delete;
};

}  // namespace fakeclient
