// The cost of a post and of one read of the room's new messages (the room bot reads every 400 ms), with
// nothing new and with one new message, against the stand-in with a 10,000-line history, each as a ratio to
// an empty message round trip to the same window.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "bridge/client/PostToRoom.h"
#include "bridge/client/RoomLines.h"
#include "bridge/roomtext/RoomMessageReader.h"
#include "channel/FakeClientProcess.h"
#include "../WineBenchRoom.h"

namespace {

constexpr int kHistoryLines = 10000;
constexpr int kRoundTrips = 2000;
constexpr int kPosts = 100;
constexpr int kReads = 500;
constexpr double kTickSeconds = 0.4;

double SecondsPerCall(int calls, const std::function<void()>& call) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < calls; ++i) call();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / calls;
}

}  // namespace

int main() {
  fakeclient::FakeClientProcess client;
  const std::wstring title = OpenBenchRoom(client);
  if (title.empty()) return 1;
  client.FillHistory(title, kHistoryLines);
  bridge::RoomState state;
  state.RoomTitle = title;
  state.RoomAttached = true;
  HWND box = bridge::FindRoomHistory(title);
  bridge::ClientHistoryText history;
  bridge::RoomMessageReader reader;
  // As the bot's tick does it: the box looked up, then read.
  auto readRoom = [&] {
    history.Attach(bridge::FindRoomHistory(title));
    reader.Read(&history);
  };
  readRoom();

  const double roundTrip = SecondsPerCall(kRoundTrips, [box] { SendMessageW(box, WM_NULL, 0, 0); });
  const double read = SecondsPerCall(kReads, readRoom);
  int line = 0;
  const double readNew = SecondsPerCall(kReads / 5, [&] {
    client.AddLine(title, L"ali: salam " + std::to_wstring(++line));
    readRoom();
  }) - SecondsPerCall(kReads / 5, [&] { client.AddLine(title, L"ali: salam " + std::to_wstring(++line)); });
  const double post = SecondsPerCall(kPosts, [&] { bridge::PostToRoom(state, title, L"{\\rtf1\\ansi salam\\par}"); });

  std::printf("empty round trip (WM_NULL): %.1f us\n", roundTrip * 1e6);
  std::printf("room read, %d-line history, nothing new: %.1f round trips, %.3f%% of a 400 ms tick\n",
              kHistoryLines, read / roundTrip, 100.0 * read / kTickSeconds);
  std::printf("room read, one new message: %.1f round trips, %.3f%% of a 400 ms tick\n",
              readNew / roundTrip, 100.0 * readNew / kTickSeconds);
  std::printf("PostToRoom: %.1f round trips\n", post / roundTrip);
  return 0;
}
