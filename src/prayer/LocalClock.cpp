#include "prayer/LocalClock.h"

namespace prayer {

namespace {

LocalTimeSource& InstalledSource() {
  static LocalTimeSource source;
  return source;
}

}  // namespace

LocalDateTime ReadLocalTime() {
  auto& source = InstalledSource();
  return source ? source() : SystemLocalTime();
}

void SetLocalTimeSource(LocalTimeSource source) { InstalledSource() = std::move(source); }

}  // namespace prayer
