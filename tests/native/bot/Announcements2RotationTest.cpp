/*
 * Checks the three small rules behind the second announcement rotation: the pause a slider
 * position stands for, whether a pause text permits posting, and which row comes next. Each is a
 * plain function of its arguments, so no bot or clock is needed.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "bot/Announcements2Rotation.h"

using namespace bot;

namespace {

TEST(Announcements2RotationTest, SliderPresets) {
  // The steps are not even: position 6 gives 360 but 7 gives 430, so position times 60 would be
  // wrong from there to 9.
  const std::vector<std::wstring> expected = {L"60",  L"120", L"180", L"240", L"300",
                                              L"360", L"430", L"490", L"550", L"600"};
  for (int position = 1; position <= 10; ++position)
    EXPECT_EQ(Announcements2Preset(position), expected[position - 1]) << position;
  for (int position : {0, 11, -1}) EXPECT_EQ(Announcements2Preset(position), std::nullopt) << position;
}

TEST(Announcements2RotationTest, OnlyAPauseOfASecondOrMoreAllowsAPost) {
  struct Case {
    std::wstring pause;
    bool allows;
  };
  // A number at the start is enough, whatever follows it; text without one counts as no pause.
  for (const Case& c : std::vector<Case>{{L"80", true},
                                         {L"1", true},
                                         {L"60 ثانية", true},
                                         {L"0", false},
                                         {L"0.5", false},
                                         {L"-60", false},
                                         {L"", false},
                                         {L"abc", false}}) {
    EXPECT_EQ(RotationPauseAllowsPost(c.pause), c.allows) << c.pause;
  }
}

TEST(Announcements2RotationTest, TheNextRowWrapsAfterTheLast) {
  struct Case {
    int selected, count, expected;
  };
  // With 3 rows, row 2 leads back to 0, and -1, no selection, starts at 0. An empty list also
  // gives 0, where a bare remainder by the count would divide by zero.
  for (const Case& c : std::vector<Case>{{-1, 3, 0}, {0, 3, 1}, {1, 3, 2}, {2, 3, 0}, {0, 1, 0}, {-1, 0, 0}})
    EXPECT_EQ(NextAnnouncementRow(c.selected, c.count), c.expected) << c.selected << "/" << c.count;
}

}  // namespace
