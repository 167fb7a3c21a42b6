/*
 * Caches the minutes of each date for one place and assembles a day with its neighbours from that
 * cache; another place empties it.
 */
#include "prayer/PlaceTimes.h"

namespace prayer {

namespace {

// Dates further back than this are dropped: the clock has gone past them.
constexpr std::int64_t kDatesKept = 2;

}  // namespace

const AdhanTimes& PlaceTimes::Of(const PlaceTexts& place, std::int64_t day) {
  if (place != place_) {
    place_ = place;
    dates_.clear();
  }
  dates_.erase(dates_.begin(), dates_.lower_bound(day - kDatesKept));
  given_ = {};
  const auto& today = DateOf(day);
  if (!today) return given_;
  given_.today = *today;
  // Both references stay valid together because inserting into a std::map does not move its
  // elements.
  const auto &before = DateOf(day - 1), &after = DateOf(day + 1);
  if (before && after) given_.neighbours = NeighbourMinutes{*before, *after};
  return given_;
}

const std::optional<PrayerMinutes>& PlaceTimes::DateOf(std::int64_t day) {
  // The empty entry stays when the computation gives nothing, so a failure is remembered too.
  auto [date, fresh] = dates_.try_emplace(day);
  if (!fresh) return date->second;
  if (const auto times = ComputeDayMinutes(place_, day)) date->second = PrayersOf(*times);
  return date->second;
}

}  // namespace prayer
