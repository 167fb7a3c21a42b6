#pragma once
// The room bot: every tick reads the messages the room's history gained and counts the room's users, then acts
// on each message once, oldest first, running the bot's steps in their fixed order, each handed the message as the
// bot took it up (ActedMessage.h): the room log, the joined users, one sanction for a forbidden word or a link, the
// kick and red dot of a listed joiner, the room commands, the welcome, the replies and the delegate's kick and red
// dot. The steps that act on a message ask whether it is handled, and its steps mark it handled at their end. Once a
// tick, after the messages: a clear text that waited for the pace, the debate time, the sanctions of joiners not yet
// in the nick list, and the first announcement rotation. What the bot posts on its own keeps a pace of one post a
// tick, 400 ms apart at least (AutomaticPostPace.h).
#include <cstddef>
#include <optional>
#include <source_location>
#include <string>
#include <utility>
#include <vector>

#include "bot/ActedMessage.h"
#include "bot/AutomaticPostPace.h"
#include "bot/CannedTextTiming.h"
#include "bot/LastHandledMessage.h"
#include "bot/OwnPostEchoes.h"
#include "bot/RecentJoiners.h"
#include "bot/RoomBotHost.h"
#include "bot/TickStep.h"
#include "bot/UserSends.h"
#include "bot/WaitingMessages.h"
#include "bridge/roomtext/RoomMessageReader.h"

namespace bot {

class RoomBot {
 public:
  explicit RoomBot(RoomBotHost& host);

  // One tick. A tick asked for while one waits inside a command is skipped: the running tick goes on with the
  // messages.
  void RoomBotTick();
  // What the room shows now is its past: the bot acts on the messages that come after. Called when a room is
  // chosen.
  void ReadRoomFromNow();
  // Notes what the room's input box holds, and where the room's history ends, between ticks: what the user sends,
  // and where each message begins, so that messages coming between two ticks are told apart. The room is read only
  // as often as a decision needs it (UserSends::NoteReads); the box at every note.
  void NoteRoomLength();
  // How long until the next note: shorter while the user types or a send of his waits for its line.
  int NoteMilliseconds();

  // Every post the program makes, except the user's own typed text, as the client was handed it, once the
  // client has it. Each goes through the room's input box: it held draftBefore as the post found it, and boxAfter
  // once the post had put the draft back (nothing: it could not be read).
  void RememberPost(std::wstring_view plainText, std::wstring_view draftBefore,
                    const std::optional<std::wstring>& boxAfter);
  // The user's own text, typed in the program and sent through the room's input box.
  void RememberTypedPost(std::wstring_view plainText, std::wstring_view draftBefore,
                         const std::optional<std::wstring>& boxAfter);

  // Messages acted on in one tick, at most; the later ones wait for the next ticks (WaitingMessages.h).
  static constexpr std::size_t kMessagesPerTick = 16;
  // The ticks' period. A note that falls due when a tick is due yields to it (the tick reads the room itself): the
  // tick's window timer comes only when no posted message waits. One that finds the tick later than a note's idle
  // pace runs all the same, whatever holds the timer back.
  static constexpr int kTickMilliseconds = 400;

  // How often the reading of the room lost its place (the client cleared or trimmed its history), how many
  // messages were dropped unacted, and how many welcomes and replies were skipped to keep the pace.
  int placesLost() const { return messages_.placesLost(); }
  int messagesDropped() const { return waiting_.dropped(); }
  int automaticPostsSkipped() const { return pace_.skipped(); }
  // The second announcement rotation asks before its post: true when the pace lets it go now (AutomaticPostPace.h).
  bool TakeAnnouncement2Post() { return pace_.TakeBetweenTicks(host_.NowSeconds()); }
  // The characters kept to pair the user's sends with their lines.
  std::size_t keptForPairing() const { return sends_.keptCharacters(); }

  std::vector<std::wstring> JoinedNicks() const { return joinedNicks_.Nicks(); }
  // The joiner of the message being acted on was kicked: he is neither welcomed nor sanctioned again by it.
  void ForgetJoinedNick();

 private:
  enum class Flow { Continue, EndTick };
  using Arrived = ArrivedMessage;

  // A step of the bot's: a failing one stays local (TickStep.h). Inside a tick, a note of the box that fell due
  // meanwhile runs after it: a tick that acts on many messages, or posts, holds the window's thread for tens of
  // milliseconds a step, and the user's Enter and his next key should still fall in notes of their own.
  template <class F>
  void Step(F&& step, const std::source_location& place = std::source_location::current()) {
    bot::Step(std::forward<F>(step), place);
    if (ticking_) NoteIfDue();
  }
  void NoteIfDue();
  bool TickDue(double now) const;

  // Reading the room: the input box first, so that a send is known before its line is read.
  void ReadRoom();
  void NoteInputBox();
  void ReadHistory();
  void Arrive(bridge::RoomMessage message, Arrival arrival);
  // Sends of the user's that show where the reading could not tell whose text it is: his messages.
  void ArriveSent(std::vector<bridge::RoomMessage> shown);
  bool IsOwnPostComingBack(const bridge::RoomMessage& message);
  // A message the reading tells as the user's line, paired with his sends and the program's posts.
  void ArriveUsersLine(bridge::RoomMessage message, double now);
  void NoteProgramsPost(std::wstring_view draftBefore, const std::optional<std::wstring>& boxAfter);

  // One message's steps.
  Flow ActOn(const Arrived& arrived);
  ActedMessage TakeUp(const Arrived& arrived);
  void MarkHandled(ActedMessage& acted);
  void UpdateJoinedNicks(const std::wstring& nick);
  void RunJoinSteps();
  void RunRoomCommands(const ActedMessage& acted);
  void PostWelcome(const std::wstring& nick);
  void ReplyToOthers(const ActedMessage& acted);
  void ReplyToOwnPhrase(const ActedMessage& acted);
  void RunDelegateSanctions(const ActedMessage& acted);

  // Sanctions (RoomBotSanctions.cpp).
  Flow SanctionMessage(ActedMessage& acted);
  void ApplySanction(const std::wstring& sender, ActedMessage& acted);
  void SanctionJoiner(const std::wstring& nick, const std::vector<std::wstring>& listed,
                      void (RoomBotHost::*command)());
  void RetryJoinSanctions(void (RoomBotHost::*command)());

  // Once a tick.
  void TimedSteps();
  void PostDebateTime();
  void RotateAnnouncements1();

  RoomBotHost& host_;
  LastHandledMessage lastHandled_;
  // The joiner of the message whose steps run, until he is kicked (ForgetJoinedNick).
  std::wstring joinedNick_;
  RecentJoiners joinedNicks_;
  bool ticking_ = false;
  bool noting_ = false;
  double notedAt_ = -1;  // when the box was last noted between ticks
  std::optional<double> tickedAt_;  // when the last tick began
  bridge::RoomMessageReader messages_;
  WaitingMessages waiting_;
  OwnPostEchoes ownPosts_;
  UserSends sends_;
  double historyNotedAt_ = -1;  // when the room's history was last read or its length noted
  AutomaticPostPace pace_;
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
