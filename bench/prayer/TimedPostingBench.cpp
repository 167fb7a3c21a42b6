// FeatureTimers with every feature off: the CPU time of 10 s of ticks as a share of those 10 s (target under 1 %).
// The second announcement rotation at a 1-second pause over 20 posts to the stand-in: the measured period
// against the pause plus the time of one post (target within 10 %).
// Usage: bench_prayer [database]; the database defaults to BUILD_ROOT/fixture/Tovimo.dll found from
// TOVIMO_BINARY_DIR (scripts/make-database --fixture makes it). It is copied first: the bench changes nothing.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../WineBenchTiming.h"
#include "bot/Announcements2Frame.h"
#include "bridge/client/PostToRoom.h"
#include "bridge/richtext/RtfBytes.h"
#include "channel/FakeClientProcess.h"
#include "prayer/PrayerPanel.h"
#include "shell/FeatureTimers.h"
#include "shell/connect/FeatureConnections.h"
#include "support/FeatureWindow.h"
#include "support/FixtureDatabase.h"
#include "support/controls/Announcements2FrameControls.h"
#include "support/controls/PrayerPanelControls.h"
#include "ui/MessageLoop.h"
#include "ui/TextBox.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kIdleSeconds = 10;
constexpr int kRotationPosts = 20;
constexpr int kPostSamples = 10;
constexpr wchar_t kCategory[] = L"إعلانات تجريبية";

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

std::filesystem::path FixtureDatabase(int argc, wchar_t** argv) {
  if (argc > 1) return argv[1];
  return support::FixtureDatabasePath();
}

// Keeps window events running until done(), asked every few milliseconds, or the time is up.
template <class Done>
void PumpUntil(double seconds, Done done) {
  const auto start = Clock::now();
  while (Since(start) < seconds && !done()) {
    tovimo::ui::PumpPendingMessages();
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
  }
}

// The prayer page with the second rotation on it, connected as the main window connects them.
struct PrayerTab {
  explicit PrayerTab(const std::filesystem::path& database) : window(fields, database) {}

  shell::MainWindowFields fields;
  bridge::RoomState& room = fields.room;
  support::FeatureWindow window;
  prayer::PrayerPanel panel;
  shell::FeatureTimers timers;
  std::unique_ptr<bot::Announcements2Frame> frame;

  ~PrayerTab() { window.parts.features = {}; }

  support::Announcements2FrameControls controls() { return support::Announcements2FrameControls(*frame); }

  bool Create() {
    if (!window.Create({0, 0, 900, 400}, false)) return false;
    frame = std::make_unique<bot::Announcements2Frame>(shell::Announcements2ContextOf(window.parts));
    const auto createPace = [this](HWND page) {
      frame->CreatePace(page, prayer::PrayerPanel::kAnnouncements2ControlsAt);
    };
    if (!panel.Create(window.main.hwnd(), {0, 0, 880, 380}, createPace)) return false;
    window.parts.features.prayer = &panel;
    window.parts.features.timers = &timers;
    window.parts.features.announcements2 = frame.get();
    if (!frame->Create(panel.form().hwnd(), prayer::PrayerPanel::kAnnouncements2ControlsAt)) return false;
    timers.operations[shell::kAnnouncements2Timer] = [this] { frame->RotateAnnouncements2(); };
    // An idle prayer clock tick reads its switch and stops there.
    timers.operations[shell::kPrayerClockTimer] = [this] { (void)support::PrayerPanelControls(panel).PrayerAlertEnabled.Checked(); };
    return true;
  }
};

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const std::filesystem::path copy = std::filesystem::temp_directory_path() / "tovimo-bench-prayer.dll";
  std::error_code error;
  std::filesystem::copy_file(FixtureDatabase(argc, argv), copy, std::filesystem::copy_options::overwrite_existing,
                             error);
  PrayerTab tab(copy);
  if (error || !tab.Create()) {
    std::fprintf(stderr, "bench_prayer: the database or the window could not be opened\n");
    return 1;
  }

  tab.timers.Start();
  double cpuBefore = ProcessCpuSeconds();
  auto start = Clock::now();
  PumpFor(kIdleSeconds);
  double share = (ProcessCpuSeconds() - cpuBefore) / Since(start);
  std::printf("timers idle: %.2f %% of one processor over %.0f s (target under 1 %%)\n", share * 100, kIdleSeconds);

  fakeclient::FakeClientProcess client;
  if (!client.running()) {
    std::fprintf(stderr, "bench_prayer: the stand-in did not start\n");
    return 1;
  }
  tab.room.RoomTitle = L"Bench " + std::to_wstring(GetCurrentProcessId()) + L" Voice Room";
  tab.room.RoomAttached = true;
  client.OpenRoom(tab.room.RoomTitle);
  tab.controls().Announcements2CategoryChooser.AddItem(kCategory);
  tab.controls().Announcements2CategoryChooser.SetText(kCategory);
  tab.controls().Announcement2Ids.SetSelectedIndex(0);

  // The time one post takes, the text the rotation posts.
  const std::wstring rtf = bridge::RtfBytesAsWide(tab.controls().Announcement2Text.Rtf());
  start = Clock::now();
  for (int i = 0; i < kPostSamples; ++i) bridge::PostToRoom(tab.room, tab.room.RoomTitle, rtf);
  double postSeconds = Since(start) / kPostSamples;
  client.ClearRecords();

  // The start of every tick that posted (it returns only after its pause), recorded in the tick itself so the
  // bench asks the stand-in nothing while the rotation runs.
  std::vector<Clock::time_point> posted;
  double ticking = 0;
  tab.timers.operations[shell::kAnnouncements2Timer] = [&] {
    const auto tick = Clock::now();
    tab.frame->RotateAnnouncements2();
    if (Since(tick) < 0.5) return;
    posted.push_back(tick);
    ticking += Since(tick);
  };
  tab.controls().Announcements2Interval.SetText(L"1");
  tab.controls().Announcements2Enabled.SetChecked(true);
  PumpUntil((kRotationPosts + 1) * 3.0, [&] { return posted.size() > kRotationPosts; });
  const double period =
      std::chrono::duration<double>(posted.back() - posted.front()).count() / static_cast<double>(posted.size() - 1);
  tab.controls().Announcements2Enabled.SetChecked(false);
  double expected = 1 + postSeconds;
  std::printf("rotation at a 1 s pause over %zu posts (%zu reached the room): period %.3f s, pause + post %.3f s, "
              "off by %.1f %% (target within 10 %%); a whole tick took %.3f s\n",
              posted.size() - 1, client.Posts().size(), period, expected, (period - expected) / expected * 100,
              ticking / static_cast<double>(posted.size()));
  tab.window.database.Close();
  std::filesystem::remove(copy, error);
  return 0;
}
