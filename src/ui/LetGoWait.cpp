/*
 * Alternates between testing the event, running queued window messages and sleeping until either
 * may have something new.
 */
#include "ui/LetGoWait.h"

#include "ui/MessageLoop.h"

namespace tovimo::ui {

WaitEnd WaitForEventAtMost(HANDLE event, DWORD milliseconds, const std::function<bool()>& stillWanted) {
  const DWORD start = GetTickCount();
  for (;;) {
    if (WaitForSingleObject(event, 0) == WAIT_OBJECT_0) return WaitEnd::Done;
    if (!PumpPendingMessages()) return WaitEnd::Quit;
    if (!stillWanted()) return WaitEnd::NotWanted;
    // Unsigned subtraction keeps the elapsed time right when the tick count wraps to 0.
    const DWORD waited = GetTickCount() - start;
    if (milliseconds != INFINITE && waited >= milliseconds) return WaitEnd::TimedOut;
    // MWMO_INPUTAVAILABLE also wakes for input already in the queue.
    MsgWaitForMultipleObjectsEx(1, &event, milliseconds == INFINITE ? INFINITE : milliseconds - waited, QS_ALLINPUT,
                                MWMO_INPUTAVAILABLE);
  }
}

}  // namespace tovimo::ui
