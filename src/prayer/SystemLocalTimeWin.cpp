/*
 * Reads the local date and time in a single Windows call, so all the fields belong to the same
 * instant.
 */
#include <windows.h>

#include "prayer/LocalClock.h"

namespace prayer {

LocalDateTime SystemLocalTime() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond, now.wMilliseconds};
}

}  // namespace prayer
