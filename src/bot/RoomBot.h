#pragma once
// The room bot: every tick reads the room's newest message, splits it into sender and message and runs the
// bot's steps in their fixed order. A message is acted on once: the steps that act ask whether it is handled,
// and the tick marks it handled at its end.
#include <functional>
#include <string>
#include <vector>

#include "bot/CannedTextTiming.h"
#include "bot/LineState.h"
#include "bot/OwnPostEchoes.h"
#include "bot/RoomBotHost.h"
#include "bridge/roomtext/RoomMessageReader.h"

namespace bot {

class RoomBot {
 public:
  explicit RoomBot(RoomBotHost& host) : host_(host) {}

  // One tick over the room's newest message. A tick asked for while one waits inside a command is skipped: the
  // message is the one the running tick handles.
  void RoomBotTick();
  // What the room shows now is its past: the bot acts on the messages that come after. Called when a room is
  // chosen.
  void ReadRoomFromNow();
  // Notes where the room's history ends, between ticks: where each message begins, so that two messages coming
  // between two ticks can be told apart.
  void NoteRoomLength();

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

  // Every post the program makes, except the user's own typed text, as the client was handed it, once the
  // client has it.
  void RememberPost(std::wstring_view plainText);
  // How often the reading of the room lost its place (the client cleared or trimmed its history).
  int placesLost() const { return messages_.placesLost(); }

  LineState& lineState() { return state_; }
  const std::vector<std::wstring>& JoinedNicks() const { return joinedNicks_; }

 private:
  enum class Flow { Continue, EndTick };
  void TakeMessage(const bridge::RoomMessage& message);
  void ParseKeywords();
  void ReadWhisper(const bridge::RoomMessage& message);
  const bridge::RoomMessage& ReadRoom();
  bool IsOwnPostComingBack(const bridge::RoomMessage& message);
  void ArriveMessage();
  void UpdateJoinedNicks();
  Flow CheckLinks();
  void SanctionJoiner(const std::vector<std::wstring>& listed, void (RoomBotHost::*command)());
  bool IsCommander();

  RoomBotHost& host_;
  LineState state_;
  std::vector<std::wstring> joinedNicks_;
  bool ticking_ = false;
  bridge::RoomMessageReader messages_;
  std::uint64_t lastSerial_ = 0;   // the newest message of the tick before
  std::uint64_t checkedSerial_ = 0;  // the newest message read, and whether it is a post of the program's own
  bool newestIsOwnPost_ = false;
  bool joinNotice_ = false;        // this tick's newest message is a join notice
  bool newJoinNotice_ = false;     // ... read for the first time
  OwnPostEchoes ownPosts_;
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
