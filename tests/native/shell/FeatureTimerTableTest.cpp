/*
 * Checks the table of feature timers: which indexes start enabled, and that firing an index runs
 * the operation stored under it. The tests store lambdas through operator[] and fire them through
 * Run. The two treat a bad index differently: operator[] throws, Run does nothing.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "shell/FeatureTimerTable.h"

using namespace shell;

namespace {

TEST(FeatureTimerTableTest, OnlyTheRotationAndThePrayerClockTickFromStart) {
  // The loop goes two past each end, so an index outside the table that answered true would show
  // up in the list.
  std::vector<int> on;
  for (int i = -2; i < kFeatureTimerCount + 2; ++i)
    if (EnabledAtStart(i)) on.push_back(i);
  EXPECT_EQ(on, (std::vector<int>{3, 5}));
  EXPECT_EQ(kFeatureTimerCount, 12);
  EXPECT_EQ(kFeatureTimerIntervalMilliseconds, 100);
}

TEST(FeatureTimerTableTest, EachIndexRunsItsOwnOperation) {
  FeatureTimerOperations operations;
  std::vector<int> ran;
  // One slot stays unset, so the cases below also cover Run on an index that has no operation.
  for (int i = 0; i < kFeatureTimerCount; ++i)
    if (i != kPrayerRecomputeTimer) operations[i] = [&ran, i] { ran.push_back(i); };
  struct Case {
    int index;
    std::vector<int> expected;
  };
  for (const Case& c : std::vector<Case>{{kHadithPostTimer, {0}},
                                         {kCommentaryPostTimer, {1}},
                                         {kAnnouncements2Timer, {3}},
                                         {kPrayerRecomputeTimer, {}},
                                         {kIshaCountdownTimer, {10}},
                                         {kRecitationFollowTimer, {11}},
                                         {-1, {}},
                                         {-32768, {}},
                                         {12, {}},
                                         {32767, {}}}) {
    ran.clear();
    operations.Run(c.index);
    EXPECT_EQ(ran, c.expected) << c.index;
  }
}

TEST(FeatureTimerTableTest, OperationsOutsideTheTableCannotBeSet) {
  FeatureTimerOperations operations;
  EXPECT_THROW(operations[12], std::out_of_range);
  EXPECT_THROW(operations[-1], std::out_of_range);
}

TEST(FeatureTimerTableTest, AnOperationMayReplaceItselfWhileItRuns) {
  FeatureTimerOperations operations;
  int first = 0, second = 0;
  // The lambda assigns to the slot it was started from, so Run must keep the running function
  // alive through the assignment.
  operations[0] = [&] {
    ++first;
    operations[0] = [&] { ++second; };
  };
  operations.Run(0);
  operations.Run(0);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

}  // namespace
