#pragma once
// Long work (a search over the whole database) run on a worker thread while the window's thread waits for it
// the way Delay waits: window events keep running, so the room bot, the alarms, the timers and the window itself
// go on answering, and any handler may be entered meanwhile. The work must touch no window and no object the
// window's thread uses: it gets what it needs by value and opens its own database connection.
#include <windows.h>

#include <exception>
#include <optional>
#include <thread>
#include <utility>

namespace tovimo::ui {

// Runs window events until the event is set. A quit request stops the events (it stays queued for the main
// loop), not the wait.
void WaitForEventWithEvents(HANDLE event);

// Runs work() on a worker thread and returns its result once it has ended; an exception it throws is thrown
// here.
template <class Work>
auto WaitAside(Work work) -> decltype(work()) {
  std::optional<decltype(work())> result;
  std::exception_ptr failure;
  HANDLE done = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  std::thread worker([&] {
    try {
      result.emplace(work());
    } catch (...) {
      failure = std::current_exception();
    }
    SetEvent(done);
  });
  WaitForEventWithEvents(done);
  worker.join();
  CloseHandle(done);
  if (failure) std::rethrow_exception(failure);
  return std::move(*result);
}

}  // namespace tovimo::ui
