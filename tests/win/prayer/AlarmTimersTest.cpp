// The prayer clock and the alarms on the main window's own timers and the real clock, connected as the main window
// connects them, with the local time running with the real time from 12:18:58 on, so that an adhan and reminders
// come due together at 12:19. The timers that come due together are delivered newest first: the five-minutes
// window's, set after the adhan window's, come before them. Each post reaches the room within 3 s of real time
// after its minute began, one after another.
// The main window is hidden before the minute: under Wine with no window manager (Xvfb), hiding a shown top-level
// window waits 2 s for the manager's answer that never comes, a wait Windows does not have, and the alarms hide it
// as the first window opens.
#include "PrayerFixture.h"

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include "prayer/AlertsDue.h"
#include "prayer/PrayerTexts.h"

namespace prayer {
namespace {

using Clock = std::chrono::steady_clock;

constexpr wchar_t kCity[] = L"مكة";
constexpr int kStartSecond = 12 * 3600 + 18 * 60 + 58;
constexpr double kMinuteAfterStart = 2;  // 12:19:00
constexpr double kBoundSeconds = 3;
constexpr int kRoundMilliseconds = 150;
constexpr MinuteOfDay TimeOfDay(int hour, int minute) { return hour * 60 + minute; }
constexpr std::nullopt_t kNone = std::nullopt;

std::wstring AdhanPost(int prayer) {
  return kPostStart + std::wstring(kAdhanCaption) + L" " + kAdhanPrayerNames[prayer] + kByTimeOf + kCity +
         kAdhanPostEnd;
}
std::wstring ReminderPost(const wchar_t* caption, int prayer) {
  return kPostStart + std::wstring(caption) + L" " + kAlertPrayerNames[prayer] + kByTimeOf + kCity + kAlertPostEnd;
}

struct TimersCase {
  const char* name;
  PrayerMinutes times;  // Fajr to Isha; no place has them
  std::vector<std::wstring> posts;  // in the order they reach the room
  friend void PrintTo(const TimersCase& c, std::ostream* out) { *out << c.name; }
};

class AlarmTimersTest : public PrayerFixture, public testing::WithParamInterface<TimersCase> {
 protected:
  AlarmTimersTest() {
    alarmsClock.Choose(tovimo::ui::SteadyDelayClock());
    writtenTimes = AdhanTimes{GetParam().times, std::nullopt};
  }

  double Seconds() const { return std::chrono::duration<double>(Clock::now() - start_).count(); }
  void ClockRunsFrom121858() {
    start_ = Clock::now();
    runningTime = [this] {
      const double seconds = kStartSecond + Seconds();
      const int whole = static_cast<int>(seconds);
      LocalDateTime time{2012, 6, 1, whole / 3600, whole / 60 % 60, whole % 60};
      time.millisecond = static_cast<int>((seconds - whole) * 1000);
      return time;
    };
  }
  // Lets window events run until `count` posts have come or 10 s have passed. Each round lets the timers come due
  // together, then delivers them newest first.
  void PumpUntilPosted(int count) {
    const auto end = Clock::now() + std::chrono::seconds(10);
    while (posted < count && Clock::now() < end) {
      Sleep(kRoundMilliseconds);
      std::vector<MSG> timers;
      MSG msg;
      while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_TIMER) {
          timers.push_back(msg);
          continue;
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
      }
      for (auto timer = timers.rbegin(); timer != timers.rend(); ++timer) DispatchMessageW(&*timer);
    }
  }

 private:
  Clock::time_point start_;
};

TEST_P(AlarmTimersTest, EachPostComesWithinThreeSecondsOfItsMinute) {
  const TimersCase& c = GetParam();
  controls.PrayerCity.SetText(kCity);
  controls.PrayerAlertEnabled.SetValue(1);
  std::vector<double> postedAfterTheMinute;
  onPost = [&] { postedAfterTheMinute.push_back(Seconds() - kMinuteAfterStart); };
  ShowWindow(main.hwnd(), SW_HIDE);
  ClockRunsFrom121858();
  shell::ConnectPrayerTimers(timers, *alarms);
  timers.PrayerClockTimer().SetEnabled(true);
  PumpUntilPosted(static_cast<int>(c.posts.size()));
  std::vector<std::wstring> posts;
  for (const Posted& post : Posts()) posts.push_back(post.text);
  EXPECT_EQ(posts, c.posts);
  for (double seconds : postedAfterTheMinute) {
    EXPECT_GE(seconds, 0) << "posted before its minute";
    EXPECT_LE(seconds, kBoundSeconds) << "posted late: " << testing::PrintToString(postedAfterTheMinute);
  }
}

INSTANTIATE_TEST_SUITE_P(
    At1219, AlarmTimersTest,
    testing::Values(
        TimersCase{"AdhanAndAnEarlyWarning",
                   {TimeOfDay(4, 6), TimeOfDay(12, 19), TimeOfDay(12, 24), kNone, kNone},
                   {ReminderPost(kEarlyWarningCaption, 2), AdhanPost(1)}},
        TimersCase{"AdhanEarlyWarningAndIqama",
                   {TimeOfDay(12, 9), TimeOfDay(12, 19), TimeOfDay(12, 24), kNone, kNone},
                   {ReminderPost(kIqamaCaption, 0), ReminderPost(kEarlyWarningCaption, 2), AdhanPost(1)}},
        TimersCase{"TwoAdhans",
                   {TimeOfDay(4, 6), TimeOfDay(12, 19), TimeOfDay(12, 19), kNone, kNone},
                   {AdhanPost(1), AdhanPost(2)}}),
    [](const testing::TestParamInfo<TimersCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace prayer
