/*
 * Runs a table of player states and row positions through DecideFollowStep and compares the whole
 * FollowStep, so the next row and the send flag are checked together.
 */
#include "quran/RecitationFollow.h"

#include <gtest/gtest.h>

namespace quran {
namespace {

// Stopped on row 6 of 7 wraps to row 0 without sending, while row -1 starts at row 0 and does
// send.
TEST(RecitationFollowTest, AdvancesOnlyWhenThePlayerHasStopped) {
  struct Case {
    PlayState state;
    int selected;
    int rows;
    bool send;
    FollowStep step;
  };
  const Case cases[] = {
      {PlayState::Playing, 2, 7, true, {}},
      {PlayState::Undefined, 2, 7, true, {}},
      {PlayState::Ready, 2, 7, true, {}},
      {PlayState::Stopped, 2, 7, true, {3, true}},
      {PlayState::Stopped, 2, 7, false, {3, false}},
      {PlayState::Stopped, 6, 7, true, {0, false}},
      {PlayState::Stopped, -1, 7, true, {0, true}},
      {PlayState::Stopped, -1, 0, true, {0, false}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DecideFollowStep(c.state, c.selected, c.rows, c.send), c.step)
        << static_cast<int>(c.state) << " " << c.selected << "/" << c.rows;
  }
}

}  // namespace
}  // namespace quran
