#pragma once
// The room bot: every tick reads the room's newest line, splits it into sender and message and runs the
// bot's steps in their fixed order. A message is acted on once: the steps that act compare it with
// LastHandledMessage, which the tick stores at its end.
#include <functional>
#include <string>
#include <vector>

#include "bot/LineState.h"
#include "bot/RoomBotHost.h"

namespace bot {

class RoomBot {
 public:
  explicit RoomBot(RoomBotHost& host) : host_(host) {}

  void RoomBotTick();

  // The steps, also offered to the panel.
  void SanctionSender();
  void ApplySanction();
  void RunRoomCommands();
  void RunDelegateSanctions();
  void AutoKickJoined();
  void AutoDotJoined();

  LineState& lineState() { return state_; }
  const std::vector<std::wstring>& JoinedNicks() const { return joinedNicks_; }

 private:
  enum class Flow { Continue, EndTick };
  void Parse(bool whisper);
  void ReadWhisper();
  void UpdateJoinedNicks();
  Flow CheckLinks();
  void SanctionJoiner(const std::vector<std::wstring>& listed, void (RoomBotHost::*command)());
  bool IsCommander();

  RoomBotHost& host_;
  LineState state_;
  std::vector<std::wstring> joinedNicks_;
  bool joinNoticeNewest_ = false;  // this tick's newest line is a join notice
  std::wstring lastJoinNoticeActedOn_;
};

}  // namespace bot
