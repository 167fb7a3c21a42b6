#pragma once
// What one tick of the recitation follow does, decided from the player and the verse list.
#include "media/PlayState.h"

namespace quran {

using media::PlayState;

struct FollowStep {
  int selectRow = -1;  // the row to select, -1 for none
  bool send = false;   // post the newly selected verse
  bool operator==(const FollowStep&) const = default;
};

// Nothing until the player has stopped; then the next row, posted when sendFollowed is on; after the last
// row (or with no rows) back to row 0 without a post.
FollowStep DecideFollowStep(PlayState state, int selectedRow, int rowCount, bool sendFollowed);

}  // namespace quran
