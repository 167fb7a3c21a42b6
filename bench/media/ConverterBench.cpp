// 1. Drain rate: the stand-in converter writes 4 MB of progress lines; the engine's rate from start to Complete,
//    as a multiple of 256 bytes per 300 ms tick (a read of at most 256 bytes a tick). Target: at least 1,000.
// 2. Answers: during a conversion whose converter stays silent for 3 s, another thread sends WM_NULL to the
//    converter window again and again; the longest gap between two answers after the Convert click has
//    returned, as a share of the silence. Target: below 0.05. The click's own time (the process start) is
//    printed apart.
// Run under Wine from the build folder: the stand-in is beside the program as avformat.dll.
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "media/converter/ConverterProcess.h"
#include "media/converter/ConverterWindow.h"
#include "settings/MemorySettingsStore.h"
#include "ui/Delay.h"
#include "ui/Timer.h"

namespace {

double Now() {
  LARGE_INTEGER frequency, counter;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&counter);
  return static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
}

std::wstring ProgramFolder() {
  wchar_t path[MAX_PATH];
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring folder = path;
  return folder.substr(0, folder.rfind(L'\\'));
}

std::wstring Source(const std::wstring& folder, const wchar_t* name, const char* orders) {
  const std::wstring path = folder + L"\\" + name;
  std::ofstream(path.c_str(), std::ios::binary) << orders;
  return path;
}

void WaitFor(const bool& done) {
  const double end = Now() + 60;
  while (!done && Now() < end) tovimo::ui::Delay(0.01);
}

double DrainRatio(const std::wstring& folder) {
  constexpr double kBytes = 4.0 * 1024 * 1024;
  constexpr double kPartRate = 256 / 0.3;
  tovimo::ui::Timer timer;
  media::ConverterProcess converterProcess(timer, folder);
  bool done = false;
  converterProcess.Complete = [&](const media::ConversionResult&) { done = true; };
  converterProcess.SetSourceFile(Source(folder, L"drain.wav", "output=4194304\nwrite=0\n"));
  converterProcess.SetDestFile(folder + L"\\drain.mp3");
  const double start = Now();
  converterProcess.ConvertMedia(true);
  WaitFor(done);
  const double seconds = Now() - start;
  const double rate = static_cast<double>(converterProcess.BytesDrained()) / seconds;
  std::printf("drain: %.0f bytes in %.2f s = %.0f bytes/s; %.0f x the 256 bytes per tick (target >= 1000)\n",
              static_cast<double>(converterProcess.BytesDrained()), seconds, rate, rate / kPartRate);
  return converterProcess.BytesDrained() >= kBytes ? rate / kPartRate : 0;
}

struct Pinger {
  HWND target;
  volatile bool stop = false;
  double longestGap = 0;
};

DWORD WINAPI Ping(void* param) {
  auto* pinger = static_cast<Pinger*>(param);
  double last = Now();
  while (!pinger->stop) {
    DWORD_PTR result = 0;
    SendMessageTimeoutW(pinger->target, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &result);
    const double now = Now();
    if (now - last > pinger->longestGap) pinger->longestGap = now - last;
    last = now;
    Sleep(1);
  }
  return 0;
}

double AnswerGapRatio(const std::wstring& folder) {
  constexpr double kSilence = 3.0;
  settings::MemorySettingsStore store;
  media::ConverterWindow converter(store, folder, nullptr);
  converter.Load();
  media::ConverterWindow::Window& w = *converter.Controls();
  w.form.Show();
  w.SourceFileBox.SetText(Source(folder, L"silent.wav", "silence=3000\nwrite=0\n"));
  w.fileTitle = L"silent.wav";
  w.Combo[0].SetText(L"MP3 Sound (MP3)");
  Pinger pinger{w.form.hwnd()};
  HANDLE thread = CreateThread(nullptr, 0, Ping, &pinger, 0, nullptr);
  tovimo::ui::Delay(0.2);
  pinger.longestGap = 0;
  // The click starts the converter; the platform's process start is reported apart from the conversion.
  const double clicked = Now();
  w.ConvertButton.Click();
  const double started = Now();
  pinger.longestGap = 0;
  bool done = false;
  const double end = Now() + 60;
  while (!done && Now() < end) {
    tovimo::ui::Delay(0.01);
    done = w.ConvertButton.Enabled();
  }
  pinger.stop = true;
  WaitForSingleObject(thread, 15000);
  CloseHandle(thread);
  const double ratio = pinger.longestGap / kSilence;
  std::printf("start: the Convert click returned after %.3f s (process creation)\n", started - clicked);
  std::printf("answers: longest gap %.3f s in a %.0f s silence = %.3f of it (target < 0.05)\n", pinger.longestGap,
              kSilence, ratio);
  return ratio;
}

}  // namespace

int wmain() {
  const std::wstring folder = ProgramFolder();
  const double drain = DrainRatio(folder);
  const double gap = AnswerGapRatio(folder);
  return drain >= 1000 && gap < 0.05 ? 0 : 1;
}
