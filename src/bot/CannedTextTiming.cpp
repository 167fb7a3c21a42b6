/*
 * Turns typed timing texts into bounded numbers and decides whether a post is due. Bad text gives
 * no announcement period at all, but the shortest interval for the debate. AnnouncementCount
 * advances its own counter on each Tick, while DebatePostSchedule only compares clock readings and
 * depends on its caller to report a post through Posted.
 */
#include "bot/CannedTextTiming.h"

#include <iterator>

#include "bot/BotTexts.h"

namespace bot {

namespace {

// The whole decimal number that text is, without signs or blanks.
std::optional<long> WholeNumber(std::wstring_view text) {
  // Six digits keep value at 999999 or less, so it cannot overflow; leading zeros count towards
  // the six.
  if (text.empty() || text.size() > 6) return std::nullopt;
  long value = 0;
  for (wchar_t c : text) {
    if (c < L'0' || c > L'9') return std::nullopt;
    value = value * 10 + (c - L'0');
  }
  return value;
}

constexpr int kShortestAnnouncementInterval = 30, kLongestAnnouncementInterval = 600, kShortestDebateInterval = 10;

}  // namespace

std::optional<int> AnnouncementInterval(std::wstring_view text) {
  const auto value = WholeNumber(text);
  if (!value || *value < kShortestAnnouncementInterval || *value > kLongestAnnouncementInterval) return std::nullopt;
  return static_cast<int>(*value);
}

std::optional<std::wstring> AnnouncementSliderInterval(int position) {
  if (position < 1 || position > static_cast<int>(std::size(kAnnouncementSliderIntervals))) return std::nullopt;
  return kAnnouncementSliderIntervals[position - 1];
}

int NextRotationRow(int selected, int count) {
  if (count <= 0) return -1;
  const int next = selected + 1;
  // Of 3 rows, 2 wraps to 0, and -1 also leads to 0.
  return next < 0 || next >= count ? 0 : next;
}

bool AnnouncementCount::Tick(int interval) {
  ++ticks_;
  // If the period falls from 100 to 30 at count 80, the count would otherwise step past 30 and
  // never equal it.
  if (ticks_ > interval) ticks_ = 0;
  if (ticks_ != interval) return false;
  ticks_ = 0;
  return true;
}

int DebatePostSeconds(std::wstring_view text) {
  const auto value = WholeNumber(text);
  return value && *value >= kShortestDebateInterval ? static_cast<int>(*value) : kShortestDebateInterval;
}

bool DebatePostSchedule::Due(double nowSeconds, int intervalSeconds) const {
  return !lastPost_ || nowSeconds - *lastPost_ >= intervalSeconds;
}

}  // namespace bot
