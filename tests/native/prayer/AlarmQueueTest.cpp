/*
 * Checks that the queue hands its callback one alarm at a time, in the order added: an alarm added
 * while another is shown waits until Ended is called.
 */
#include "prayer/AlarmQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace prayer {
namespace {

TEST(AlarmQueue, AlarmsDueTogetherAreShownOneAfterAnotherEachOnce) {
  std::vector<std::string> shown;
  AlarmQueue<std::string> queue([&](const std::string& alarm) { shown.push_back(alarm); });
  queue.Add("Dhuhr");
  queue.Add("Asr");
  EXPECT_EQ(shown, std::vector<std::string>{"Dhuhr"});
  queue.Ended();
  EXPECT_EQ(shown, (std::vector<std::string>{"Dhuhr", "Asr"}));
  // Asr was the last one waiting, so this end shows nothing and the count stays at 2.
  queue.Ended();
  EXPECT_EQ(shown.size(), 2u);
  // With nothing under way, the next alarm is shown at once.
  queue.Add("Maghrib");
  EXPECT_EQ(shown.back(), "Maghrib");
}

TEST(AlarmQueue, AnAlarmAddedWhileOneIsShownWaitsForItsEnd) {
  std::vector<int> shown;
  AlarmQueue<int>* queue = nullptr;
  AlarmQueue<int> alarms([&](int alarm) {
    shown.push_back(alarm);
    // Added from inside the callback, while 3 is still being shown: 4 must not be shown nested
    // within it.
    if (alarm == 3) queue->Add(4);
  });
  queue = &alarms;
  alarms.Add(3);
  EXPECT_EQ(shown, std::vector<int>{3});
  alarms.Ended();
  EXPECT_EQ(shown, (std::vector<int>{3, 4}));
}

}  // namespace
}  // namespace prayer
