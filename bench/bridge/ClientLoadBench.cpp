// What following a room costs the client: the room bot (RoomBot) reads the stand-in as the program does (its
// history box, its input box, the clipboard), noting the box at its own pace (RoomBot::NoteMilliseconds) and, in the
// same run for comparison, every 50 ms as the program did before; a tick every 400 ms. Scenes of 30 s each: idle (the
// box empty, nobody writing), idle beside a chatter (a stranger's line every 200 ms), the user typing (his request key
// by key, a key every 120 ms, Enter 150 ms after the last, his line shown at once, a pause of a second), and the
// typing beside the chatter; with a history of 10,000 and of 100,000 lines. Printed per scene: the messages a second
// the client's boxes answered, the milliseconds a second their window procedures took, the client thread's processor
// time a second beyond what the scene's own driving cost it (the scene played once more with nobody following), and
// the program's own time a second in its notes and ticks. The stand-in times its boxes itself, by the clock, and Wine
// counts a thread's processor time in 10 ms steps: a busy machine inflates the figures, and a short scene blurs the
// thread's. Then single calls.
// Usage (under Wine, optimised as the release is): scripts/bench bench_client_load [seconds a scene]
#include <windows.h>

#include <mmsystem.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "RecordingHost.h"
#include "bot/RoomBot.h"
#include "bridge/client/ClientWindows.h"
#include "bridge/client/ClipboardOwner.h"
#include "bridge/client/InputBoxText.h"
#include "bridge/client/RoomBoxes.h"
#include "bridge/client/RoomLines.h"
#include "channel/FakeClientProcess.h"
#include "../WineBenchRoom.h"
#include "../WineBenchTiming.h"

namespace {

constexpr int kHistories[] = {10000, 100000};
constexpr int kTickMs = bot::RoomBot::kTickMilliseconds, kOldNoteMs = 50;
constexpr int kChatterMs = 200, kKeyMs = 120, kEnterAfterMs = 150, kPauseMs = 1000;
constexpr int kCalls = 500;

// The room as the program reads it; everything else the bot asks is recorded and does nothing.
class StandInHost : public bot::RecordingHost {
 public:
  explicit StandInHost(std::wstring title) : title_(std::move(title)) { started_ = BenchClock::now(); }
  bridge::HistoryText* RoomHistory() override { return boxes_.History(title_); }
  std::optional<std::wstring> ReadInputBox() override { return boxes_.InputText(title_); }
  bot::ClipboardState Clipboard() override { return {GetClipboardSequenceNumber(), boxes_.ClipboardSetByClient()}; }
  std::optional<std::wstring> ClipboardText() override { return bridge::ReadClipboardText(); }
  double NowSeconds() override { return MsSince(started_) / 1000; }

 private:
  std::wstring title_;
  bridge::RoomBoxes boxes_;
  BenchClock::time_point started_;
};

// What the scene does to the room at a millisecond of its own, from its start.
struct Scene {
  const char* name;
  bool chatter, typing;
};
constexpr Scene kScenes[] = {
    {"idle", false, false}, {"idle, a chatter", true, false}, {"typing", false, true}, {"typing, a chatter", true, true}};

struct Figures {
  double answers = 0, boxMs = 0, threadMs = 0, programMs = 0;
};

double Timed(const std::function<void()>& step) {
  const auto begin = BenchClock::now();
  step();
  return MsSince(begin);
}

// Processor time of a thread of another process; 0 when it cannot be had.
double ThreadCpuMs(HANDLE thread) {
  FILETIME created{}, exited{}, kernel{}, user{};
  if (!thread || !GetThreadTimes(thread, &created, &exited, &kernel, &user)) return 0;
  auto ms = [](const FILETIME& t) {
    return (static_cast<double>(t.dwHighDateTime) * 4294967296.0 + t.dwLowDateTime) / 1e4;
  };
  return ms(kernel) + ms(user);
}

// The user typing his requests: "البقرة" and a number, key by key, Enter, a pause; the next one after it.
class Typist {
 public:
  Typist(fakeclient::FakeClientProcess& client, std::wstring title) : client_(client), title_(std::move(title)) {}
  // Does what is due at ms; returns the next ms anything is due.
  int Act(int ms) {
    if (ms < nextMs_) return nextMs_;
    if (typed_ < request_.size()) {
      ++typed_;
      client_.TypeDraft(title_, request_.substr(0, typed_), static_cast<int>(typed_), static_cast<int>(typed_));
      nextMs_ = ms + (typed_ < request_.size() ? kKeyMs : kEnterAfterMs);
    } else if (!sent_) {
      client_.PressEnter(title_);
      sent_ = true;
      nextMs_ = ms + kPauseMs;
    } else {
      request_ = L"البقرة" + std::to_wstring(++count_ % 286 + 1);
      typed_ = 0;
      sent_ = false;
      nextMs_ = ms;
    }
    return nextMs_;
  }

 private:
  fakeclient::FakeClientProcess& client_;
  std::wstring title_;
  std::wstring request_ = L"البقرة1";
  std::size_t typed_ = 0;
  bool sent_ = false;
  int count_ = 1, nextMs_ = 0;
};

// Plays scene for seconds; the bot notes the box every noteMs, or at its own pace when noteMs is 0, or not at all
// (the scene's driving alone) when follow is false.
Figures Play(fakeclient::FakeClientProcess& client, const std::wstring& title, HANDLE clientThread,
             const Scene& scene, double seconds, bool follow, int noteMs) {
  StandInHost host(title);
  bot::RoomBot bot(host);
  bot.ReadRoomFromNow();
  Typist typist(client, title);
  const fakeclient::BoxAnswers historyBefore = client.Answers(title), inputBefore = client.InputAnswers(title);
  const double threadBefore = ThreadCpuMs(clientThread);
  Figures f;
  const auto begin = BenchClock::now();
  int nextChatter = kChatterMs, nextTyping = 0, nextTick = kTickMs;
  double nextNote = 0;
  for (double ms = 0; ms < seconds * 1000; ms = MsSince(begin)) {
    if (scene.chatter && ms >= nextChatter) {
      client.AddLine(title, L"chatter: line " + std::to_wstring(nextChatter));
      nextChatter += kChatterMs;
    }
    if (scene.typing && ms >= nextTyping) nextTyping = typist.Act(static_cast<int>(ms));
    if (follow && ms >= nextTick) {
      f.programMs += Timed([&] { bot.RoomBotTick(); });
      nextTick += kTickMs;
    }
    if (follow && ms >= nextNote) {
      f.programMs += Timed([&] { bot.NoteRoomLength(); });
      nextNote = MsSince(begin) + (noteMs > 0 ? noteMs : bot.NoteMilliseconds());
    }
    double next = follow ? std::min<double>(nextTick, nextNote) : seconds * 1000;
    if (scene.chatter) next = std::min<double>(next, nextChatter);
    if (scene.typing) next = std::min<double>(next, nextTyping);
    const double wait = next - MsSince(begin);
    if (wait >= 1) Sleep(static_cast<DWORD>(wait));
  }
  const double elapsed = MsSince(begin) / 1000;
  const fakeclient::BoxAnswers historyAfter = client.Answers(title), inputAfter = client.InputAnswers(title);
  f.answers = (historyAfter.messages - historyBefore.messages + inputAfter.messages - inputBefore.messages) / elapsed;
  f.boxMs = (historyAfter.milliseconds - historyBefore.milliseconds + inputAfter.milliseconds -
             inputBefore.milliseconds) / elapsed;
  f.threadMs = (ThreadCpuMs(clientThread) - threadBefore) / elapsed;
  f.programMs /= elapsed;
  client.TypeDraft(title, std::wstring(), 0, 0);
  return f;
}

void PrintScene(const char* name, const Figures& driving, const Figures& old, const Figures& now) {
  const double oldThread = std::max(0.0, old.threadMs - driving.threadMs);
  const double nowThread = std::max(0.0, now.threadMs - driving.threadMs);
  std::printf("  %-18s %7.1f %7.1f %5.2f | %6.2f %6.2f | %6.1f %6.1f %5.2f | %6.1f %6.1f\n", name, old.answers,
              now.answers, now.answers / std::max(old.answers, 1e-9), old.boxMs, now.boxMs, oldThread, nowThread,
              nowThread / std::max(oldThread, 1.0), old.programMs, now.programMs);
}

using BoxAnswersOf = fakeclient::BoxAnswers (fakeclient::FakeClientProcess::*)(const std::wstring&);

// One call to the box whose answers answersOf gives, averaged over kCalls.
void TimeCall(fakeclient::FakeClientProcess& client, const std::wstring& title, HANDLE clientThread,
              const char* what, BoxAnswersOf answersOf, const std::function<void()>& call) {
  const fakeclient::BoxAnswers before = (client.*answersOf)(title);
  const double cpuBefore = ThreadCpuMs(clientThread);
  const auto begin = BenchClock::now();
  for (int i = 0; i < kCalls; ++i) call();
  const double programMs = MsSince(begin) / kCalls;
  const double cpuMs = (ThreadCpuMs(clientThread) - cpuBefore) / kCalls;
  const fakeclient::BoxAnswers after = (client.*answersOf)(title);
  std::printf("  %-30s box's procedure %7.3f ms, client thread %7.3f ms, program %7.3f ms\n", what,
              (after.milliseconds - before.milliseconds) / kCalls, cpuMs, programMs);
}

}  // namespace

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 30;
  // The stand-in shows the user's lines under the nick the bot knows as his.
  fakeclient::FakeClientProcess client(L"--nick " + bot::RecordingHost().own);
  const std::wstring title = OpenBenchRoom(client);
  if (title.empty()) return 1;
  bridge::ClientHistoryText history;
  history.Attach(bridge::FindRoomHistory(title));
  const HWND input = bridge::FindRoomInputBox(bridge::FindRoomWindow(title));
  HANDLE clientThread = OpenThread(THREAD_QUERY_INFORMATION, FALSE, GetWindowThreadProcessId(history.box(), nullptr));
  const BoxAnswersOf historyAnswers = &fakeclient::FakeClientProcess::Answers;
  const BoxAnswersOf inputAnswers = &fakeclient::FakeClientProcess::InputAnswers;
  timeBeginPeriod(1);

  std::printf("The client answering the room bot: its notes every 50 ms (as before) and at the bot's own pace (now),\n"
              "a tick every 400 ms, %.0f s a scene. Messages a second its boxes answered; their procedures' ms a second;\n"
              "the client thread's processor ms a second beyond the scene's own driving; the program's ms a second in\n"
              "its notes and ticks\n", seconds);
  int filled = 0;
  for (int lines : kHistories) {
    client.FillHistory(title, lines - filled);
    filled = lines;
    std::printf("history of %d lines\n", lines);
    std::printf("  %-18s %7s %7s %5s | %6s %6s | %6s %6s %5s | %6s %6s\n", "scene", "msg/s", "", "ratio", "box ms",
                "", "thread", "", "ratio", "prog", "");
    std::printf("  %-18s %7s %7s %5s | %6s %6s | %6s %6s %5s | %6s %6s\n", "", "50 ms", "now", "", "50 ms", "now",
                "50 ms", "now", "", "50 ms", "now");
    for (const Scene& scene : kScenes) {
      const Figures driving = Play(client, title, clientThread, scene, seconds, false, 0);
      const Figures old = Play(client, title, clientThread, scene, seconds, true, kOldNoteMs);
      const Figures now = Play(client, title, clientThread, scene, seconds, true, 0);
      PrintScene(scene.name, driving, old, now);
    }
    const long length = history.Length();
    TimeCall(client, title, clientThread, "a length", historyAnswers, [&] { history.Length(); });
    // What a read takes when nothing is new: the kept tail, at the end of the box.
    TimeCall(client, title, clientThread, "a read of the kept tail", historyAnswers,
             [&] { history.Text(length - bridge::HistoryPlace::kKeptTail, length); });
    client.TypeDraft(title, std::wstring(), 0, 0);
    TimeCall(client, title, clientThread, "an empty input box read", inputAnswers,
             [&] { bridge::ReadInputBoxText(input); });
    client.TypeDraft(title, L"السلام عليكم ورحمة الله وبركاته، &بحث الصبر", 0, 0);
    TimeCall(client, title, clientThread, "an input box read, a draft", inputAnswers,
             [&] { bridge::ReadInputBoxText(input); });
    client.TypeDraft(title, std::wstring(), 0, 0);
    TimeCall(client, title, clientThread, "an empty message (WM_NULL)", historyAnswers,
             [&] { SendMessageW(history.box(), WM_NULL, 0, 0); });
    TimeCall(client, title, clientThread, "the room's boxes found (no message)", historyAnswers, [&] {
      bridge::FindRoomInputBox(bridge::FindRoomWindow(title));
      bridge::FindRoomHistory(title);
    });
    bridge::RoomBoxes kept;
    TimeCall(client, title, clientThread, "the room's boxes kept (no message)", historyAnswers,
             [&] { kept.Follow(title); });
    TimeCall(client, title, clientThread, "the clipboard's number and owner", historyAnswers, [&] {
      GetClipboardSequenceNumber();
      bridge::ClipboardOwnedByProcessOf(input);
    });
  }
  timeEndPeriod(1);
  if (clientThread) CloseHandle(clientThread);
  return 0;
}
