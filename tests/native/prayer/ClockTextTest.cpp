/*
 * Checks how the prayer code turns dates, minutes of the day and the time left to a prayer into
 * text, and how it reads a decimal number back from text. Each test calls one function directly
 * with fixed inputs, so the order of the tests does not matter. A last block, behind its own
 * include, passes a clock reading from a supplied source through the same formatters.
 */
#include "prayer/ClockText.h"

#include <gtest/gtest.h>

#include "prayer/Countdown.h"
#include "prayer/NumberText.h"

namespace prayer {
namespace {

// Default designators give AM and PM, which the expected Latin texts below rely on.
const Designators kLatin;
const Designators kArabic{L"ص", L"م"};

TEST(ClockText, DateIsDayMonthYearWithTwoDigits) {
  EXPECT_EQ(FormatPrayerDate(2026, 3, 7), L"07/03/2026");
  EXPECT_EQ(FormatPrayerDate(2026, 12, 14), L"14/12/2026");
}

TEST(ClockText, ClockFormWithEitherDesignators) {
  struct Case {
    MinuteOfDay minute;
    const wchar_t* latin;
    const wchar_t* arabic;
  } cases[] = {
      {0, L"12:00 AM", L"12:00 ص"},       {5, L"12:05 AM", L"12:05 ص"},       {4 * 60 + 6, L"04:06 AM", L"04:06 ص"},
      {12 * 60, L"12:00 PM", L"12:00 م"}, {17 * 60, L"05:00 PM", L"05:00 م"}, {23 * 60 + 59, L"11:59 PM", L"11:59 م"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatClock(c.minute, kLatin), c.latin);
    EXPECT_EQ(FormatClock(c.minute, kArabic), c.arabic);
  }
}

TEST(Countdown, TimeToTheNextOccurrence) {
  // Clock and prayer as minutes of the day.
  struct Case {
    int clock, prayer;
    const wchar_t* left;
  } cases[] = {
      {4 * 60 + 30, 4 * 60 + 35, L"00:05"},  {3 * 60 + 58, 4 * 60 + 3, L"00:05"},
      {4 * 60 + 45, 4 * 60 + 35, L"23:50"},  {23 * 60 + 50, 4 * 60 + 35, L"04:45"},
      {4 * 60 + 50, 16 * 60 + 35, L"11:45"}, {13 * 60 + 30, 4 * 60 + 30, L"15:00"},
      {12 * 60 + 10, 12 * 60 + 10, L"00:00"},
  };
  // A prayer already past counts to its next day: from 04:45 to 04:35 is -10 minutes, plus 1440
  // gives 1430, shown as 23:50.
  for (const Case& c : cases) EXPECT_EQ(CountdownToPrayer(c.clock, c.prayer), c.left);
}

TEST(Countdown, NoTimeGivesAnEmptyBox) {
  EXPECT_EQ(CountdownToPrayer(4 * 60 + 30, std::nullopt), L"");
  EXPECT_EQ(CountdownToPrayer(std::nullopt, 4 * 60 + 35), L"");
  // Midnight is a time.
  EXPECT_EQ(CountdownToPrayer(0, 0), L"00:00");
}

TEST(NumberText, DotIsTheSeparator) {
  EXPECT_EQ(ParseNumber(L"21.4225"), 21.4225);
  EXPECT_EQ(ParseNumber(L" -3.5 "), -3.5);
  EXPECT_EQ(ParseNumber(L"5.75"), 5.75);
  EXPECT_EQ(ParseNumber(L"+3"), 3);
  for (const wchar_t* text : {L"", L" ", L"-", L".", L"3,5", L"1.2.3", L"abc", L"3 5"})
    EXPECT_FALSE(ParseNumber(text)) << text;
  // Too large for a double: no number, never 0.
  const std::wstring huge = L"1" + std::wstring(400, L'0');
  // The largest double is about 1.8e308 and this text stands for 1e400, so the conversion
  // overflows; the negative is tried as well.
  EXPECT_FALSE(ParseNumber(huge));
  EXPECT_FALSE(ParseNumber(L"-" + huge));
}

}  // namespace
}  // namespace prayer

#include "prayer/LocalClock.h"

namespace prayer {
namespace {

TEST(LocalClock, AGivenSourceReplacesTheSystemClock) {
  LocalDateTime now = ReadLocalTime([] { return LocalDateTime{2026, 12, 14, 18, 5, 30}; });
  EXPECT_EQ(FormatPrayerDate(now.year, now.month, now.day), L"14/12/2026");
  EXPECT_EQ(FormatClock(now.hour * 60 + now.minute, {}), L"06:05 PM");
  // A null source falls back to the real clock, so only a lower bound on the year can be checked;
  // a machine set before 2024 fails here.
  EXPECT_GE(ReadLocalTime(nullptr).year, 2024);
}

}  // namespace
}  // namespace prayer
