/*
 * Lets the watches of one thread share a single WH_CBT hook. The first constructor installs it,
 * each constructor adds its object to a thread-local list that Hook walks, and the last destructor
 * removes it. Destroy a watch on the thread that made it, as the list is that thread's own.
 */
#include "prayer/FocusWatch.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "ui/Handler.h"

namespace prayer {
namespace {

// One hook for the thread's watches, there while any lives.
struct ThreadWatches {
  HHOOK hook = nullptr;
  std::vector<FocusWatch*> watches;
};

ThreadWatches& Watches() {
  static thread_local ThreadWatches watches;
  return watches;
}

}  // namespace

FocusWatch::FocusWatch(std::function<void(HWND taker)> onFocus) : onFocus_(std::move(onFocus)) {
  ThreadWatches& w = Watches();
  if (!w.hook) w.hook = SetWindowsHookExW(WH_CBT, Hook, nullptr, GetCurrentThreadId());
  w.watches.push_back(this);
}

FocusWatch::~FocusWatch() {
  ThreadWatches& w = Watches();
  std::erase(w.watches, this);
  if (w.watches.empty() && w.hook) UnhookWindowsHookEx(std::exchange(w.hook, nullptr));
}

LRESULT CALLBACK FocusWatch::Hook(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_SETFOCUS) {
    const HWND taker = reinterpret_cast<HWND>(wParam);
    // A copy: a watch may go while another is told.
    for (FocusWatch* watch : std::vector<FocusWatch*>(Watches().watches))
      if (std::ranges::find(Watches().watches, watch) != Watches().watches.end())
        tovimo::ui::RunHandler<HWND>({"focus taken", taker}, watch->onFocus_, taker);
  }
  // Passing the call on lets other hooks see the change and the focus move go ahead.
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace prayer
