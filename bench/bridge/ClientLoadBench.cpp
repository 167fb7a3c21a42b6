// What following a room costs the client: the time its history box's and input box's window procedures spend
// answering the program, per second, while the program notes the history's length and reads the input box every
// 50 ms and reads the room every 400 ms as the bot does (a line arriving each second; the user typing a draft and
// sending it a second later, so the input box holds a text half of the time), with a history of 10,000 and of
// 100,000 lines; the length asked as one question and, for comparison, as the three it used to be. Then single
// calls: the box's procedure time, the client thread's processor time (Wine's delivery of the message and its
// memory operations included) and the program's wait. The stand-in times its boxes itself, by the clock: a busy
// machine inflates the figures.
#include <windows.h>

#include <richedit.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "bridge/client/ClientWindows.h"
#include "bridge/client/InputBoxText.h"
#include "bridge/client/RoomLines.h"
#include "bridge/roomtext/RoomMessageReader.h"
#include "channel/FakeClientProcess.h"
#include "../WineBenchRoom.h"
#include "../WineBenchTiming.h"

namespace {

constexpr int kHistories[] = {10000, 100000};
constexpr auto kNotePeriod = std::chrono::milliseconds(50);
constexpr int kNotesPerRead = 8;
constexpr int kNotesPerArrival = 20;
// The user types a draft at one note of a cycle and sends it at the note half a cycle later.
constexpr int kNotesPerDraft = 40;
constexpr int kDraftTypedAt = 10;
constexpr int kDraftSentAt = kDraftTypedAt + kNotesPerDraft / 2;
constexpr wchar_t kDraft[] = L"السلام عليكم ورحمة الله وبركاته، &بحث الصبر";
constexpr double kSecondsPerRun = 10;
constexpr int kCalls = 500;

// The length as it was read before: the line count, then the last line's index and its length.
class ThreeQuestionLength : public bridge::ClientHistoryText {
 public:
  long Length() override {
    const LRESULT lines = SendMessageW(box(), EM_GETLINECOUNT, 0, 0);
    const LRESULT start = SendMessageW(box(), EM_LINEINDEX, lines > 0 ? lines - 1 : 0, 0);
    if (start < 0) return 0;
    return static_cast<long>(start + SendMessageW(box(), EM_LINELENGTH, start, 0));
  }
};

// Processor time of a thread of another process; 0 when it cannot be had.
double ThreadCpuMs(HANDLE thread) {
  FILETIME created{}, exited{}, kernel{}, user{};
  if (!thread || !GetThreadTimes(thread, &created, &exited, &kernel, &user)) return 0;
  auto ms = [](const FILETIME& t) {
    return (static_cast<double>(t.dwHighDateTime) * 4294967296.0 + t.dwLowDateTime) / 1e4;
  };
  return ms(kernel) + ms(user);
}

// Follows the room as the bot does, with two timers: a note (the history's length, the input box's text) every
// period and, every eighth, a read too.
void Follow(fakeclient::FakeClientProcess& client, const std::wstring& title, const char* what,
            bridge::ClientHistoryText& history, HWND input) {
  history.Attach(bridge::FindRoomHistory(title));
  bridge::RoomMessageReader reader;
  reader.ReadFromNow(&history);
  const fakeclient::BoxAnswers before = client.Answers(title);
  const fakeclient::BoxAnswers inputBefore = client.InputAnswers(title);
  const auto begin = BenchClock::now();
  auto next = begin;
  for (int tick = 1; MsSince(begin) < kSecondsPerRun * 1000; ++tick) {
    next += kNotePeriod;
    const auto now = BenchClock::now();
    if (next > now) Sleep(static_cast<DWORD>(std::chrono::ceil<std::chrono::milliseconds>(next - now).count()));
    else next = now;
    if (tick % kNotesPerArrival == 0) client.AddLine(title, L"ali: salam " + std::to_wstring(tick));
    if (tick % kNotesPerDraft == kDraftTypedAt) client.TypeDraft(title, kDraft, 0, 0);
    if (tick % kNotesPerDraft == kDraftSentAt) client.PressEnter(title);
    reader.NoteLength(&history);
    bridge::ReadInputBoxText(input);
    if (tick % kNotesPerRead == 0) reader.Read(&history);
  }
  const double seconds = MsSince(begin) / 1000;
  const fakeclient::BoxAnswers after = client.Answers(title);
  const fakeclient::BoxAnswers inputAfter = client.InputAnswers(title);
  std::printf("  following, %-22s history box %6.2f ms/s, %5.1f answers/s; input box %6.2f ms/s, %5.1f answers/s\n",
              what, (after.milliseconds - before.milliseconds) / seconds, (after.messages - before.messages) / seconds,
              (inputAfter.milliseconds - inputBefore.milliseconds) / seconds,
              (inputAfter.messages - inputBefore.messages) / seconds);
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

int main() {
  fakeclient::FakeClientProcess client;
  const std::wstring title = OpenBenchRoom(client);
  if (title.empty()) return 1;
  bridge::ClientHistoryText history;
  history.Attach(bridge::FindRoomHistory(title));
  ThreeQuestionLength threeQuestions;
  threeQuestions.Attach(history.box());
  const HWND input = bridge::FindRoomInputBox(bridge::FindRoomWindow(title));
  HANDLE clientThread = OpenThread(THREAD_QUERY_INFORMATION, FALSE, GetWindowThreadProcessId(history.box(), nullptr));
  const BoxAnswersOf historyAnswers = &fakeclient::FakeClientProcess::Answers;
  const BoxAnswersOf inputAnswers = &fakeclient::FakeClientProcess::InputAnswers;

  std::printf("The client's thread answering the program: length and input box noted every 50 ms, room read every\n"
              "400 ms, a line arriving each second, a draft in the input box half of the time, %.0f s a run; then one\n"
              "call, %d times\n", kSecondsPerRun, kCalls);
  int filled = 0;
  for (int lines : kHistories) {
    client.FillHistory(title, lines - filled);
    filled = lines;
    std::printf("history of %d lines\n", lines);
    Follow(client, title, "three-question length", threeQuestions, input);
    Follow(client, title, "one-question length", history, input);
    const long length = history.Length();
    TimeCall(client, title, clientThread, "a length, three questions", historyAnswers,
             [&] { threeQuestions.Length(); });
    TimeCall(client, title, clientThread, "a length, one question", historyAnswers, [&] { history.Length(); });
    // What a read takes when nothing is new: the kept tail, at the end of the box.
    TimeCall(client, title, clientThread, "a read of the kept tail", historyAnswers,
             [&] { history.Text(length - bridge::HistoryPlace::kKeptTail, length); });
    client.TypeDraft(title, L"", 0, 0);
    TimeCall(client, title, clientThread, "an empty input box read", inputAnswers,
             [&] { bridge::ReadInputBoxText(input); });
    client.TypeDraft(title, kDraft, 0, 0);
    TimeCall(client, title, clientThread, "an input box read, a draft", inputAnswers,
             [&] { bridge::ReadInputBoxText(input); });
    client.TypeDraft(title, L"", 0, 0);
    TimeCall(client, title, clientThread, "an empty message (WM_NULL)", historyAnswers,
             [&] { SendMessageW(history.box(), WM_NULL, 0, 0); });
  }
  if (clientThread) CloseHandle(clientThread);
  return 0;
}
