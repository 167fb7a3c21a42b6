#include "prayer/LocalClock.h"

namespace prayer {

LocalDateTime ReadLocalTime(const LocalTimeSource& source) { return source ? source() : SystemLocalTime(); }

}  // namespace prayer
