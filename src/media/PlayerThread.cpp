/*
 * Runs a player's jobs in order on a thread of their own and carries work back to a window's
 * thread. PlayerThread queues jobs under a lock and wakes its loop, which alternates between
 * window messages and one job at a time; Wait adds a bounded wait for a job's end.
 * WindowThreadMailbox goes the other way, pairing each queued piece of work with a posted message.
 * Both keep their state in a shared block, so a thread that outlives the owner still has valid
 * memory to use.
 */
#include "media/PlayerThread.h"

#include <objbase.h>

#include <deque>
#include <mutex>
#include <thread>

namespace media {
namespace {

// How long a player that is going away waits for its thread to run what is queued.
constexpr DWORD kLetGoMilliseconds = 3000;
constexpr UINT kMailArrived = WM_APP + 1;
constexpr wchar_t kMailboxClass[] = L"TovimoPlayerMailbox";

}  // namespace

struct PlayerThread::Queue {
  std::mutex lock;
  std::deque<std::function<void()>> jobs;
  bool stopping = false;
  // Auto-reset, so a signal given between the empty-queue check and the wait is kept and ends that
  // wait at once. The ended event below is manual-reset and stays set.
  HANDLE wake = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  HANDLE ended = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  ~Queue() {
    CloseHandle(wake);
    CloseHandle(ended);
  }
};

PlayerThread::PlayerThread() : queue_(std::make_shared<Queue>()) {
  // The thread holds its own reference to the queue and never uses this, because it may outlive
  // the object.
  std::thread([queue = queue_] {
    // The platform's player builds its graph of COM objects on this thread, as it did on a window's thread.
    const bool com = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    for (;;) {
      MSG message;
      while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
      }
      std::function<void()> job;
      {
        std::lock_guard<std::mutex> hold(queue->lock);
        if (!queue->jobs.empty()) {
          job = std::move(queue->jobs.front());
          queue->jobs.pop_front();
        } else if (queue->stopping) {
          // Reached only with no job left, so everything queued before the destructor still runs.
          break;
        }
      }
      if (job) job();
      else MsgWaitForMultipleObjects(1, &queue->wake, FALSE, INFINITE, QS_ALLINPUT);
    }
    if (com) CoUninitialize();
    SetEvent(queue->ended);
  }).detach();
}

PlayerThread::~PlayerThread() {
  {
    std::lock_guard<std::mutex> hold(queue_->lock);
    queue_->stopping = true;
  }
  SetEvent(queue_->wake);
  // On a timeout the detached thread simply carries on with its share of the queue.
  WaitForSingleObject(queue_->ended, kLetGoMilliseconds);
}

void PlayerThread::Post(std::function<void()> job) {
  {
    std::lock_guard<std::mutex> hold(queue_->lock);
    queue_->jobs.push_back(std::move(job));
  }
  SetEvent(queue_->wake);
}

bool PlayerThread::Wait(std::function<void()> job) {
  // A zero timeout only tests the earlier job's event, so the caller gets its refusal without
  // waiting.
  if (unanswered_ && WaitForSingleObject(unanswered_.get(), 0) != WAIT_OBJECT_0) return false;
  unanswered_.reset();
  std::shared_ptr<void> done(CreateEventW(nullptr, TRUE, FALSE, nullptr), CloseHandle);
  // The job still runs after a timeout, so whatever it captures must outlive this call; the shared
  // event does.
  Post([job = std::move(job), done] {
    job();
    SetEvent(done.get());
  });
  HANDLE event = done.get();
  for (const DWORD start = GetTickCount();;) {
    // Unsigned subtraction stays right when the tick count wraps. If a sent message ends the wait
    // after 30 ms, the next one lasts at most 70.
    const DWORD waited = GetTickCount() - start;
    if (waited >= kAskMilliseconds) break;
    if (MsgWaitForMultipleObjects(1, &event, FALSE, kAskMilliseconds - waited, QS_SENDMESSAGE) == WAIT_OBJECT_0)
      return true;
    MSG message;
    // Peeking lets the pending sent messages be handled, while posted ones stay in the queue.
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
  }
  // The job may have finished while the last message was being answered.
  if (WaitForSingleObject(event, 0) == WAIT_OBJECT_0) return true;
  unanswered_ = std::move(done);
  return false;
}

struct WindowThreadMailbox::Slot {
  std::mutex lock;
  HWND window = nullptr;
  std::deque<std::function<void()>> mail;
};

WindowThreadMailbox::WindowThreadMailbox() : slot_(std::make_shared<Slot>()) {
  static const bool registered = [] {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = &WindowThreadMailbox::Procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kMailboxClass;
    return RegisterClassW(&windowClass) != 0;
  }();
  (void)registered;
  HWND window = CreateWindowExW(0, kMailboxClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
  // A raw pointer is enough here: slot_ is released only after the destructor has destroyed the
  // window.
  SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(slot_.get()));
  slot_->window = window;
}

// Must run on the thread that made the mailbox, since a window can be destroyed only by its own
// thread.
WindowThreadMailbox::~WindowThreadMailbox() {
  HWND window;
  {
    std::lock_guard<std::mutex> hold(slot_->lock);
    window = slot_->window;
    slot_->window = nullptr;
    slot_->mail.clear();
  }
  DestroyWindow(window);
}

void WindowThreadMailbox::Post(const std::shared_ptr<Slot>& slot, std::function<void()> work) {
  std::lock_guard<std::mutex> hold(slot->lock);
  if (!slot->window) return;
  slot->mail.push_back(std::move(work));
  // Posted under the lock, so the destructor cannot take the window away between the check and
  // this call.
  PostMessageW(slot->window, kMailArrived, 0, 0);
}

LRESULT CALLBACK WindowThreadMailbox::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != kMailArrived) return DefWindowProcW(window, message, wParam, lParam);
  auto* slot = reinterpret_cast<Slot*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // One piece of mail per message, so a piece that runs window events meanwhile finds the rest still queued.
  std::function<void()> work;
  {
    std::lock_guard<std::mutex> hold(slot->lock);
    if (slot->mail.empty()) return 0;
    work = std::move(slot->mail.front());
    slot->mail.pop_front();
  }
  // Runs outside the lock, so the work may itself post to this mailbox without a deadlock.
  work();
  return 0;
}

}  // namespace media
