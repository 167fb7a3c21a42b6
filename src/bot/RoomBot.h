#pragma once
// The room bot: every tick reads the room's newest line, splits it into sender and message and runs the
// bot's steps in their fixed order. A message is acted on once: the steps that act compare it with
// LastHandledMessage, which the tick stores at its end.
#include <functional>
#include <string>
#include <vector>

#include "bot/CannedTextTiming.h"
#include "bot/LineState.h"
#include "bot/RecentPosts.h"
#include "bot/RoomBotHost.h"

namespace bot {

class RoomBot {
 public:
  explicit RoomBot(RoomBotHost& host) : host_(host) {}

  // One tick over the room's newest line. A tick asked for while one waits inside a command is skipped: the
  // line is the one the running tick handles.
  void RoomBotTick();

  // The steps, also offered to the panel.
  void SanctionSender();
  void ApplySanction();
  void RunRoomCommands();
  void RunDelegateSanctions();
  void AutoKickJoined();
  void AutoDotJoined();
  void PostDebateTime();
  void PostWelcome();
  void ReplyToOthers();
  void ReplyToOwnPhrase();
  void RotateAnnouncements1();

  // Every post the program makes, except the user's own typed text, as the client was handed it.
  void RememberPost(std::wstring_view plainText);

  LineState& lineState() { return state_; }
  const std::vector<std::wstring>& JoinedNicks() const { return joinedNicks_; }

 private:
  enum class Flow { Continue, EndTick };
  void Parse(bool whisper);
  void ReadWhisper();
  void UpdateJoinedNicks();
  Flow CheckLinks();
  void FollowJoinNotice();
  bool EchoesOwnPost() const;
  void SanctionJoiner(const std::vector<std::wstring>& listed, void (RoomBotHost::*command)());
  bool IsCommander();

  RoomBotHost& host_;
  LineState state_;
  std::vector<std::wstring> joinedNicks_;
  bool ticking_ = false;
  bool joinNoticeNewest_ = false;  // this tick's newest line is a join notice
  bool newJoinNotice_ = false;     // ... and it was not the newest line on the tick before
  std::wstring lastJoinNotice_;
  RecentPosts recentPosts_;
  struct PendingJoinSanction {
    std::wstring nick;
    void (RoomBotHost::*command)();
    int ticksLeft;
  };
  static constexpr int kJoinSanctionTicks = 10;
  std::vector<PendingJoinSanction> pendingJoinSanctions_;
  AnnouncementCount announcements1Ticks_;
  DebatePostSchedule debatePosts_;
};

}  // namespace bot
