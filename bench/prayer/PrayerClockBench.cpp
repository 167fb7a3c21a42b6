// The prayer clock and the five countdowns in the main window as the program builds it: the process's CPU time
// over 10 s of the message loop with their timers on, against the same 10 s with them off; both as a share of
// the time and their difference, the timers' own cost (target under 1 %).
// The window shows the prayer tab for Mecca with the alerts on; its clock starts at 10:00 and runs with the real
// time, hours away from any adhan or reminder, so nothing but the ticks runs.
// Usage: bench_prayer_clock [database]; the database defaults to BUILD_ROOT/fixture/Tovimo.dll found from
// TOVIMO_BINARY_DIR (scripts/make-database --fixture makes it). The main window reads a copy.
#include <windows.h>

#include <commctrl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "channel/FakeClientProcess.h"
#include "support/FixtureDatabase.h"
#include "support/StandInMediaPlayer.h"
#include "support/controls/PrayerPanelControls.h"
#include "settings/SettingsTexts.h"
#include "shell/MainWindowBuild.h"
#include "shell/ShellTexts.h"
#include "settings/MemorySettingsStore.h"
#include "ui/MessageLoop.h"
#include "../WineBenchTiming.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kSeconds = 10;
constexpr double kWarmUpSeconds = 2;
constexpr double kTargetShare = 0.01;
constexpr int kPrayerTab = 5;

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

std::filesystem::path FixtureDatabase(int argc, wchar_t** argv) {
  if (argc > 1) return argv[1];
  return support::FixtureDatabasePath();
}

// The process's CPU time over seconds of the message loop, as a share of the time that passed.
double CpuShareOver(double seconds) {
  const double cpuBefore = ProcessCpuSeconds();
  const auto start = Clock::now();
  PumpFor(seconds);
  return (ProcessCpuSeconds() - cpuBefore) / Since(start);
}

// 14 December 2026 from 10:00:00 on, moving with the real time.
prayer::LocalTimeSource MorningClock() {
  const auto start = Clock::now();
  return [start] {
    const int seconds = 10 * 3600 + static_cast<int>(Since(start));
    return prayer::LocalDateTime{2026, 12, 14, seconds / 3600, seconds / 60 % 60, seconds % 60};
  };
}

// Brings the prayer tab to the front as a click on it does.
void ShowPrayerTab(shell::MainWindow& main) {
  HWND tabs = main.tabs();
  SendMessageW(tabs, TCM_SETCURSEL, kPrayerTab, 0);
  NMHDR header{tabs, static_cast<UINT_PTR>(GetDlgCtrlID(tabs)), TCN_SELCHANGE};
  SendMessageW(GetParent(tabs), WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
}

void SwitchClockAndCountdowns(shell::MainWindow& main, bool on) {
  main.featureTimers[shell::kPrayerClockTimer].SetEnabled(on);
  // The clock's tick switches the countdowns on; without it they stay off.
  if (!on)
    for (int i = shell::kFajrCountdownTimer; i <= shell::kIshaCountdownTimer; ++i) main.featureTimers[i].SetEnabled(false);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / (L"tovimo-bench-clock-" + std::to_wstring(GetCurrentProcessId()));
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  std::filesystem::copy_file(FixtureDatabase(argc, argv), folder / L"Tovimo.dll",
                             std::filesystem::copy_options::overwrite_existing, error);
  if (error) {
    std::fprintf(stderr, "bench_prayer_clock: the database could not be copied\n");
    return 1;
  }

  settings::MemorySettingsStore store;
  store.Write(settings::kApplicationKey, L"ing", L"Check2", L"1");
  store.Write(settings::kApplicationKey, L"setting", L"texcvt24", L"مكة");
  store.Write(settings::kApplicationKey, L"setting", L"Text18(5)", L"21.4225");
  store.Write(settings::kApplicationKey, L"setting", L"Text18(4)", L"39.8262");
  store.Write(settings::kApplicationKey, L"setting", L"Text18(6)", L"3");
  auto form = shell::BuildMainWindow({.store = store,
                                      .programFolder = folder.wstring(),
                                      .recitationPlayer = std::make_unique<media::StandInMediaPlayer>(),
                                      .preloadPlayer = std::make_unique<media::StandInMediaPlayer>(),
                                      .trayNotify = [](DWORD, NOTIFYICONDATAW*) { return TRUE; },
                                      .endsProgram = false,
                                      .adhanPlayer = std::make_unique<media::StandInMediaPlayer>(),
                                      .localTime = MorningClock()});
  if (!form) {
    std::fprintf(stderr, "bench_prayer_clock: the main window was not created\n");
    return 1;
  }
  shell::MainWindow& main = *form;
  ShowWindow(main.hwnd(), SW_SHOW);
  ShowPrayerTab(main);
  PumpFor(kWarmUpSeconds);  // the first ticks compute the day's times

  support::PrayerPanelControls tab(main.prayerPanel);
  if (tab.PrayerClock.Text().empty() || tab.DhuhrCountdown.Text().empty()) {
    std::fprintf(stderr, "bench_prayer_clock: the clock or the countdowns did not run\n");
    return 1;
  }

  SwitchClockAndCountdowns(main, false);
  const double off = CpuShareOver(kSeconds);
  SwitchClockAndCountdowns(main, true);
  const double on = CpuShareOver(kSeconds);
  const double cost = on - off;
  std::printf("main window over %.0f s: %.2f %% of one processor with the prayer clock and countdowns on, %.2f %% "
              "with them off\n",
              kSeconds, on * 100, off * 100);
  std::printf("the clock and countdown timers: %.2f %% (target under 1 %%): %s\n", cost * 100,
              cost < kTargetShare ? "met" : "missed");

  form->form().Close();
  form.reset();
  std::filesystem::remove_all(folder, error);
  return 0;
}
