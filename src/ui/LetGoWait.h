#pragma once
// Work on a worker thread that the window's thread waits for only so long: the way WaitAside waits (window
// events keep running), but the wait ends when the time is up, when the waiter no longer wants the answer (its
// window was closed) or when the program is asked to quit. The worker is then let go: it ends on its own,
// touching only what it holds, and its answer is dropped.
#include <windows.h>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <utility>

namespace tovimo::ui {

enum class WaitEnd { Done, TimedOut, NotWanted, Quit };

// Runs window events until the event is set (Done) or another end comes first; milliseconds may be INFINITE. A
// quit request stays queued for the main loop.
WaitEnd WaitForEventAtMost(HANDLE event, DWORD milliseconds, const std::function<bool()>& stillWanted);

template <class Result>
struct LetGoOutcome {
  WaitEnd end;
  std::optional<Result> result;  // set when end is Done
};

// Runs work() on a worker thread that may outlive this call; work holds everything it uses (by value). An
// exception it throws before the wait ends is thrown here.
template <class Work>
auto WaitAsideAtMost(Work work, DWORD milliseconds, const std::function<bool()>& stillWanted)
    -> LetGoOutcome<decltype(work())> {
  using Result = decltype(work());
  struct Shared {
    std::optional<Result> result;
    std::exception_ptr failure;
    HANDLE done = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    ~Shared() { CloseHandle(done); }
  };
  auto shared = std::make_shared<Shared>();
  std::thread([shared, work = std::move(work)]() mutable {
    try {
      shared->result.emplace(work());
    } catch (...) {
      shared->failure = std::current_exception();
    }
    SetEvent(shared->done);
  }).detach();
  const WaitEnd end = WaitForEventAtMost(shared->done, milliseconds, stillWanted);
  if (end != WaitEnd::Done) return {end, std::nullopt};
  if (shared->failure) std::rethrow_exception(shared->failure);
  return {end, std::move(shared->result)};
}

}  // namespace tovimo::ui
