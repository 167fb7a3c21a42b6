// What following a room costs the client: the time its history box's window procedure spends answering the
// program, per second, while the program notes the box's length every 50 ms and reads the room every 400 ms as
// the bot does (a line arriving each second), with a history of 10,000 and of 100,000 lines; the length asked
// as one question and, for comparison, as the three it used to be. Then single calls: the box's procedure time,
// the client thread's processor time (Wine's delivery of the message and its memory operations included) and
// the program's wait. The stand-in times its box itself, by the clock: a busy machine inflates the figures.
#include <windows.h>

#include <richedit.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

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

// Follows the room as the bot does, with two timers: a note every period and, every eighth, a read too.
void Follow(fakeclient::FakeClientProcess& client, const std::wstring& title, const char* what,
            bridge::ClientHistoryText& history) {
  history.Attach(bridge::FindRoomHistory(title));
  bridge::RoomMessageReader reader;
  reader.ReadFromNow(&history);
  const fakeclient::HistoryAnswers before = client.Answers(title);
  const auto begin = BenchClock::now();
  auto next = begin;
  for (int tick = 1; MsSince(begin) < kSecondsPerRun * 1000; ++tick) {
    next += kNotePeriod;
    const auto now = BenchClock::now();
    if (next > now) Sleep(static_cast<DWORD>(std::chrono::ceil<std::chrono::milliseconds>(next - now).count()));
    else next = now;
    if (tick % kNotesPerArrival == 0) client.AddLine(title, L"ali: salam " + std::to_wstring(tick));
    reader.NoteLength(&history);
    if (tick % kNotesPerRead == 0) reader.Read(&history);
  }
  const double seconds = MsSince(begin) / 1000;
  const fakeclient::HistoryAnswers after = client.Answers(title);
  std::printf("  following, %-22s %8.2f ms/s of the box's procedure, %5.1f answers/s\n", what,
              (after.milliseconds - before.milliseconds) / seconds, (after.messages - before.messages) / seconds);
}

// One call, averaged over kCalls.
void TimeCall(fakeclient::FakeClientProcess& client, const std::wstring& title, HANDLE clientThread,
              const char* what, const std::function<void()>& call) {
  const fakeclient::HistoryAnswers before = client.Answers(title);
  const double cpuBefore = ThreadCpuMs(clientThread);
  const auto begin = BenchClock::now();
  for (int i = 0; i < kCalls; ++i) call();
  const double programMs = MsSince(begin) / kCalls;
  const double cpuMs = (ThreadCpuMs(clientThread) - cpuBefore) / kCalls;
  const fakeclient::HistoryAnswers after = client.Answers(title);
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
  HANDLE clientThread = OpenThread(THREAD_QUERY_INFORMATION, FALSE, GetWindowThreadProcessId(history.box(), nullptr));

  std::printf("The client's thread answering the program: length noted every 50 ms, room read every 400 ms, a line\n"
              "arriving each second, %.0f s a run; then one call, %d times\n", kSecondsPerRun, kCalls);
  int filled = 0;
  for (int lines : kHistories) {
    client.FillHistory(title, lines - filled);
    filled = lines;
    std::printf("history of %d lines\n", lines);
    Follow(client, title, "three-question length", threeQuestions);
    Follow(client, title, "one-question length", history);
    const long length = history.Length();
    TimeCall(client, title, clientThread, "a length, three questions", [&] { threeQuestions.Length(); });
    TimeCall(client, title, clientThread, "a length, one question", [&] { history.Length(); });
    // What a read takes when nothing is new: the kept tail, at the end of the box.
    TimeCall(client, title, clientThread, "a read of the kept tail",
             [&] { history.Text(length - bridge::RoomMessageReader::kKeptTail, length); });
    TimeCall(client, title, clientThread, "an empty message (WM_NULL)",
             [&] { SendMessageW(history.box(), WM_NULL, 0, 0); });
  }
  if (clientThread) CloseHandle(clientThread);
  return 0;
}
