/*
 * Checks a debate countdown kept as three texts: how a number is padded to two digits, what one
 * second takes off, and when the time counts as zero. The cases mix plain numbers with words,
 * empty text and negatives, since the texts need not be numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bot/DebateCountdown.h"

using namespace bot;

namespace {

TEST(DebateCountdownTest, TwoDigitFormat) {
  struct Case {
    std::wstring text, expected;
  };
  // Only text that is a number as a whole is rewritten: 5.6 rounds to 06, while 5abc comes back as
  // it is. The minus sign does not count towards the two digits, so -3 gives -03.
  for (const Case& c : std::vector<Case>{{L"5", L"05"},
                                         {L"4", L"04"},
                                         {L"5.6", L"06"},
                                         {L"-3", L"-03"},
                                         {L"123", L"123"},
                                         {L"05", L"05"},
                                         {L"0", L"00"},
                                         {L"59", L"59"},
                                         {L"", L""},
                                         {L"abc", L"abc"},
                                         {L"5abc", L"5abc"},
                                         {L"-", L"-"}}) {
    EXPECT_EQ(FormatTwoDigits(c.text), c.expected) << c.text;
  }
  // A number longer than any fixed buffer keeps all its digits (as near as a double holds them).
  const std::wstring longNumber = L"1" + std::wstring(300, L'0');
  // 1e300 fits a double but not to its last digit, so only the length and the leading digits are
  // compared.
  EXPECT_EQ(FormatTwoDigits(longNumber).size(), 301u);
  EXPECT_EQ(FormatTwoDigits(longNumber).substr(0, 10), L"1000000000");
  EXPECT_EQ(FormatTwoDigits(L"-" + longNumber).substr(0, 11), L"-1000000000");
}

// A tick as the boxes show it: the countdown writes plain numbers and each box formats its own.
DebateTick Shown(const DebateTime& time) {
  DebateTick tick = TickDebate(time);
  tick.time = {FormatTwoDigits(tick.time.hours), FormatTwoDigits(tick.time.minutes),
               FormatTwoDigits(tick.time.seconds)};
  return tick;
}

TEST(DebateCountdownTest, OneSecondOfTheCountdown) {
  struct Case {
    DebateTime before, after;
    bool finished;
  };
  // Reaching 00:00:00 is not yet the finish; the tick that finds zero reports it and leaves the
  // texts alone, even abc. In 02:xx:00 the xx reads as zero, so the second is borrowed from the
  // hours: 01:59:59.
  for (const Case& c : std::vector<Case>{
           {{L"00", L"01", L"00"}, {L"00", L"00", L"59"}, false},
           {{L"01", L"00", L"00"}, {L"00", L"59", L"59"}, false},
           {{L"00", L"00", L"01"}, {L"00", L"00", L"00"}, false},
           {{L"00", L"00", L"00"}, {L"00", L"00", L"00"}, true},
           {{L"00", L"00", L"-03"}, {L"00", L"00", L"-04"}, false},
           {{L"abc", L"x", L"y"}, {L"abc", L"x", L"y"}, true},
           {{L"02", L"xx", L"00"}, {L"01", L"59", L"59"}, false},
       }) {
    DebateTick tick = Shown(c.before);
    EXPECT_EQ(tick.time, c.after) << c.before.hours << L":" << c.before.minutes << L":" << c.before.seconds;
    EXPECT_EQ(tick.finished, c.finished);
  }
}

TEST(DebateCountdownTest, ZeroIsAllThreeReadingAsZero) {
  EXPECT_TRUE(IsZero({L"00", L"00", L"00"}));
  EXPECT_TRUE(IsZero({L"", L"abc", L"0"}));
  // A negative part is not zero, which matches the tick from -03 to -04 that does not finish.
  EXPECT_FALSE(IsZero({L"00", L"00", L"-1"}));
  EXPECT_FALSE(IsZero({L"1", L"00", L"00"}));
}

}  // namespace
