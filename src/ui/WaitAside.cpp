/*
 * Falls back to a plain blocking wait once a quit request ends the first.
 */
#include "ui/WaitAside.h"

#include "ui/LetGoWait.h"

namespace tovimo::ui {

void WaitForEventWithEvents(HANDLE event) {
  if (WaitForEventAtMost(event, INFINITE, [] { return true; }) == WaitEnd::Quit) WaitForSingleObject(event, INFINITE);
}

}  // namespace tovimo::ui
