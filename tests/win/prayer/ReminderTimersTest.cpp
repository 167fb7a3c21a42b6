// The prayer clock and the five countdowns on the main window's own timers, connected as the main window connects
// them, with the local time running on the clock of the alarms' waits: each early warning and iqama reminder
// shows once, in its own minute, through its window and its re-arm, and through the re-arm of an adhan of the
// same minute.
#include "PrayerFixture.h"

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "prayer/ClockText.h"
#include "prayer/PrayerTexts.h"

namespace prayer {
namespace {

constexpr wchar_t kCity[] = L"مكة";

std::wstring AdhanPost(int prayer) {
  return kPostStart + std::wstring(kAdhanCaption) + L" " + kAdhanPrayerNames[prayer] + kByTimeOf + kCity +
         kAdhanPostEnd;
}
std::wstring ReminderPost(const wchar_t* caption, int prayer) {
  return kPostStart + std::wstring(caption) + L" " + kAlertPrayerNames[prayer] + kByTimeOf + kCity + kAlertPostEnd;
}

struct TimersCase {
  const char* name;
  int hour, minute;  // the clock's start
  std::vector<std::wstring> posts;  // one for each window
  friend void PrintTo(const TimersCase& c, std::ostream* out) { *out << c.name; }
};

class ReminderTimersTest : public PrayerFixture, public testing::WithParamInterface<TimersCase> {
 protected:
  // The day's clock from hour:minute on, moved by each wait of the alarms. Each wait also lasts long enough for
  // the windows' 100 ms timers to come due meanwhile, as they do in the seconds of a real wait.
  void ClockFollowsTheWaits(int hour, int minute) {
    At(2012, 6, 1, hour, minute);
    delayClock.onWait = [this, start = hour * 3600 + minute * 60, from = delayClock.Now()](std::size_t) {
      Sleep(250);
      const int seconds = start + static_cast<int>(delayClock.Now() - from);
      At(2012, 6, 1, seconds / 3600, seconds / 60 % 60);
      now.second = seconds % 60;
    };
  }
  std::ptrdiff_t Rearms() const { return std::count(delayClock.waits.begin(), delayClock.waits.end(), 61); }
  // Runs the timers until the re-arms have run and the clock has then ticked three times with no alarm window
  // open (a reminder shown twice opens its window again at once), for at most two minutes: a loaded machine runs
  // the timers late.
  void UntilTheClockRests(std::ptrdiff_t rearms) {
    auto& operation = timers.operations[shell::kPrayerClockTimer];
    operation = [this, tick = operation, rearms] {
      tick();
      const bool resting = Rearms() >= rearms && !alarms->alertWindow.Loaded() && !alarms->adhanWindow.Loaded();
      restingTicks_ = resting ? restingTicks_ + 1 : 0;
    };
    for (int waited = 0; waited < 120000 && restingTicks_ < 3; waited += 50) Pump(50);
  }

 private:
  int restingTicks_ = 0;
};

TEST_P(ReminderTimersTest, EachReminderShowsOnceInItsMinute) {
  const TimersCase& c = GetParam();
  // No place: the times stay as written. Asr's early warning comes in Dhuhr's minute.
  controls.FajrTime.SetText(L"04:06 AM");
  controls.DhuhrTime.SetText(L"12:19 PM");
  controls.AsrTime.SetText(L"12:24 PM");
  controls.PrayerCity.SetText(kCity);
  controls.PrayerAlertEnabled.SetValue(1);
  ClockFollowsTheWaits(c.hour, c.minute);
  std::vector<std::wstring> clockAtPosts;
  onPost = [&] { clockAtPosts.push_back(controls.PrayerClock.Text()); };
  shell::ConnectPrayerTimers(timers, *alarms);
  timers.PrayerClockTimer().SetEnabled(true);
  const auto windows = static_cast<std::ptrdiff_t>(c.posts.size());
  UntilTheClockRests(windows);
  std::vector<std::wstring> posts;
  for (const Posted& post : Posts()) posts.push_back(post.text);
  std::ranges::sort(posts);
  std::vector<std::wstring> wanted = c.posts;
  std::ranges::sort(wanted);
  EXPECT_EQ(posts, wanted);
  // The clock stands still while a window is open: each post carries the minute its alarm came in.
  EXPECT_EQ(clockAtPosts, std::vector<std::wstring>(c.posts.size(), FormatClock(c.hour * 60 + c.minute, {})));
  EXPECT_EQ(Rearms(), windows);
  for (int i = shell::kPrayerClockTimer; i <= shell::kIshaCountdownTimer; ++i) EXPECT_TRUE(TimerOn(i)) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Minutes, ReminderTimersTest,
    testing::Values(TimersCase{"EarlyWarning", 12, 14, {ReminderPost(kEarlyWarningCaption, 1)}},
                    TimersCase{"Iqama", 12, 29, {ReminderPost(kIqamaCaption, 1)}},
                    TimersCase{"AdhanAndAnEarlyWarning", 12, 19,
                               {AdhanPost(1), ReminderPost(kEarlyWarningCaption, 2)}}),
    [](const testing::TestParamInfo<TimersCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace prayer
