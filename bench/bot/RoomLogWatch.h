#pragma once
// The room log's share of the bot's work, timed from outside the program: the time the room log's window spends
// in its own procedure (the mirror's writes, its selection and colour, the trim to its kept length), summed until
// taken. Detached (TOVIMO_ROOM_LOG=detached), the room log answers none of the rich edit's requests, so what
// remains of a tick is the reading's. One room log per process.
#include <windows.h>

#include "../WineBenchTiming.h"
#include "LongMessages.h"

namespace roads {

class RoomLogWatch {
 public:
  explicit RoomLogWatch(HWND log) : log_(log) {
    original_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(log_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&RoomLogWatch::Procedure)));
  }
  ~RoomLogWatch() { SetWindowLongPtrW(log_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original_)); }
  RoomLogWatch(const RoomLogWatch&) = delete;
  RoomLogWatch& operator=(const RoomLogWatch&) = delete;

  // The milliseconds spent since the last take.
  static double TakeMs() {
    const double ms = spentMs_;
    spentMs_ = 0;
    return ms;
  }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message >= WM_USER && LogDetached()) return 0;
    // A write may send the box further messages of its own: only the outermost is timed.
    if (depth_++ > 0) {
      const LRESULT result = CallWindowProcW(original_, window, message, w, l);
      --depth_;
      return result;
    }
    const auto begin = BenchClock::now();
    const LRESULT result = CallWindowProcW(original_, window, message, w, l);
    spentMs_ += MsSince(begin);
    --depth_;
    return result;
  }

  HWND log_;
  static inline WNDPROC original_ = nullptr;
  static inline double spentMs_ = 0;
  static inline int depth_ = 0;
};

}  // namespace roads
