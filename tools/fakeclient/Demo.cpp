/*
 * Plays a scripted conversation into one room, a step for each timer tick. StartDemo opens the
 * room, fills its nick list and starts the timer, whose ticks must reach DemoTick. nextStep keeps
 * the place between ticks and is not reset, so the script runs once in a process.
 */
#include "Demo.h"

#include <string>
#include <vector>

#include "DemoScript.h"
#include "HistoryBox.h"
#include "NickListView.h"
#include "Rooms.h"
#include "StandInTexts.h"

namespace fakeclient {

namespace {
constexpr UINT kDemoStepMilliseconds = 2500;
std::size_t nextStep = 0;
}  // namespace

void StartDemo(HWND timerWindow) {
  Room* room = OpenRoom(kDemoRoomTitle, RoomLayout::Container);
  std::vector<std::wstring> nicks{OwnNick()};
  nicks.insert(nicks.end(), std::begin(kDemoNicks), std::end(kDemoNicks));
  SetNickRows(room->nicks, nicks);
  SetTimer(timerWindow, 1, kDemoStepMilliseconds, nullptr);
}

bool DemoTick() {
  Room* room = FindRoom(kDemoRoomTitle);
  if (!room || nextStep >= std::size(kDemoScript)) return false;
  const DemoEntry& entry = kDemoScript[nextStep++];
  const std::wstring nick = entry.nick;
  switch (entry.step) {
    case DemoStep::Join:
      AppendJoinNotice(room->history, nick);
      break;
    case DemoStep::Line:
      AppendHistoryLine(room->history, nick + kNickSeparator + entry.text);
      break;
    case DemoStep::Whisper:
      AppendWhisper(room->history, nick, entry.text);
      break;
  }
  // Already false with the last step, so the caller can stop the timer without an empty tick.
  return nextStep < std::size(kDemoScript);
}

}  // namespace fakeclient
