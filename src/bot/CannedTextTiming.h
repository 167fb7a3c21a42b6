#pragma once
// When the bot's timed canned texts are due: the first announcement rotation, counted in bot ticks, and the
// debate's remaining time, counted in seconds.
#include <optional>
#include <string>
#include <string_view>

namespace bot {

// The announcement period in ticks: a whole number from 30 to 600, nothing otherwise (a smaller period would
// flood the room).
std::optional<int> AnnouncementInterval(std::wstring_view text);

// The period text that a position of the announcements slider sets; nothing for another position.
std::optional<std::wstring> AnnouncementSliderInterval(int position);

// The row after selected, wrapping to the first; -1 for an empty list.
int NextRotationRow(int selected, int count);

// Counts the ticks of the first announcement rotation.
class AnnouncementCount {
 public:
  // One tick; true when an announcement is due. A count past a lowered period starts over.
  bool Tick(int interval);
  // The announcement due now could not go: the next tick is due again.
  void DueAgain(int interval) { ticks_ = interval - 1; }
  int ticks() const { return ticks_; }

 private:
  int ticks_ = 0;
};

// The seconds between the bot's debate posts: below 10, or not a number, counts as 10.
int DebatePostSeconds(std::wstring_view text);

// The bot's debate posts: the first at once, then one each time the interval has passed.
class DebatePostSchedule {
 public:
  bool Due(double nowSeconds, int intervalSeconds) const;
  void Posted(double nowSeconds) { lastPost_ = nowSeconds; }
  // The debate stopped: the next debate posts at once.
  void Reset() { lastPost_.reset(); }

 private:
  std::optional<double> lastPost_;
};

}  // namespace bot
