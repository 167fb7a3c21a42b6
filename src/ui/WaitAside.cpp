#include "ui/WaitAside.h"

#include "ui/MessageLoop.h"

namespace tovimo::ui {

void WaitForEventWithEvents(HANDLE event) {
  for (;;) {
    if (WaitForSingleObject(event, 0) == WAIT_OBJECT_0) return;
    if (!PumpPendingMessages()) {
      WaitForSingleObject(event, INFINITE);
      return;
    }
    MsgWaitForMultipleObjectsEx(1, &event, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  }
}

}  // namespace tovimo::ui
