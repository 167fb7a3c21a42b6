/*
 * Decides from its arguments alone: once stopped, row 2 of 7 yields 3, row 6 yields 0.
 */
#include "quran/RecitationFollow.h"

namespace quran {

FollowStep DecideFollowStep(PlayState state, int selectedRow, int rowCount, bool sendFollowed) {
  if (state != PlayState::Stopped) return {};
  if (selectedRow == rowCount - 1 || rowCount <= 0) return {0, false};
  return {selectedRow + 1, sendFollowed};
}

}  // namespace quran
