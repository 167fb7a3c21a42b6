#pragma once
// The thread that owns a player's MCI device. MCI answers a device only on the thread that opened it, and an
// open of an address that does not answer can take as long as the network gives it: so one thread per player
// opens its device and runs every command for it, in the order they were posted, and runs its own window
// events meanwhile (the device's video window lives on it). One player's long open holds up no other player.
#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace media {

class PlayerThread {
 public:
  PlayerThread();
  // Runs what is queued, then ends. A job still running after a while (an open that does not answer) is let
  // go: the thread ends with it and touches only what its jobs hold.
  ~PlayerThread();
  PlayerThread(const PlayerThread&) = delete;
  PlayerThread& operator=(const PlayerThread&) = delete;

  void Post(std::function<void()> job);

  // Runs query there after everything posted before it and returns its answer; nothing when the answer is not
  // ready within kAskMilliseconds (a job before it is held up: an open or a seek on a stream that does not
  // answer), and nothing at once while an earlier ask is still unanswered, so the caller never waits behind a
  // held-up job twice. The calling thread answers messages sent to its windows meanwhile (a video window of the
  // device may send its parent some), but runs no other event.
  static constexpr DWORD kAskMilliseconds = 100;
  template <class Query>
  auto Ask(Query query) -> std::optional<decltype(query())> {
    auto answer = std::make_shared<std::optional<decltype(query())>>();
    if (!Wait([answer, query] { answer->emplace(query()); })) return std::nullopt;
    return std::move(*answer);
  }

 private:
  struct Queue;
  // Whether the job ran within kAskMilliseconds.
  bool Wait(std::function<void()> job);

  std::shared_ptr<Queue> queue_;
  // The done event of an ask that was not answered in time, while it still is not.
  std::shared_ptr<void> unanswered_;
};

// Hands work from any thread to the thread that made it, as a posted window message: the work runs among that
// thread's window events. Work handed on after the mailbox is gone is dropped.
class WindowThreadMailbox {
 public:
  WindowThreadMailbox();
  ~WindowThreadMailbox();
  WindowThreadMailbox(const WindowThreadMailbox&) = delete;
  WindowThreadMailbox& operator=(const WindowThreadMailbox&) = delete;

  // A handle that stays valid on any thread, also after the mailbox is gone.
  struct Slot;
  std::shared_ptr<Slot> slot() const { return slot_; }
  static void Post(const std::shared_ptr<Slot>& slot, std::function<void()> work);

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  std::shared_ptr<Slot> slot_;
};

}  // namespace media
