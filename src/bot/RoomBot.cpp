#include "bot/RoomBot.h"

#include "bot/BotTexts.h"
#include "bot/JoinNotice.h"
#include "bot/LineMatching.h"
#include "bot/LineText.h"
#include "bot/NickComparison.h"
#include "bot/ReplyMatching.h"
#include "bot/TickStep.h"
#include "ui/HeldFlag.h"

namespace bot {

// A message into the line state, as the reading told it: a chat message or a whisper gives its sender and its
// body, the message the steps act on; a notice of the client's may be a join. Any other message leaves sender and
// message as they were.
void RoomBot::TakeMessage(const bridge::RoomMessage& message) {
  using Kind = bridge::RoomMessageKind;
  joinNotice_ = false;
  if (message.kind == Kind::Notice) Step([&] { joinNotice_ = ParseJoinedNick(message.text, state_.JoinedNick); });
  if (message.kind != Kind::Chat && message.kind != Kind::Whisper) return;
  state_.LineSender = message.sender;
  state_.SetLineMessage(TrimLeadingBlanks(message.Body()));
  state_.MessageSerial = message.serial;
}

RoomBot::RoomBot(RoomBotHost& host) : host_(host) {}

// Reads what the room gained, the input box first: a send is known before its line is read. A message read is
// known then as a post of the program's own coming back, or not; one nobody can be told to have written may show
// the user's sends.
void RoomBot::ReadRoom() {
  NoteInputBox();
  ReadHistory();
}

void RoomBot::NoteInputBox() {
  sends_.NoteInputBox(host_.ReadInputBox(), host_.NowSeconds());
  ArriveDueSends();
}

// The reading is given the texts of the user's own messages the program knows whole: his sends and its posts.
void RoomBot::ReadHistory() {
  const double now = host_.NowSeconds();
  const std::wstring own = host_.ReadOwnNick();
  messages_.SetOwnNick(own);
  std::vector<std::wstring_view> known;
  sends_.AddKnownTexts(known);
  ownPosts_.AddWholeTexts(known);
  for (bridge::RoomMessage& message : messages_.Read(host_.RoomHistory(), known)) {
    if (message.kind == bridge::RoomMessageKind::Unclear) {
      std::vector<bridge::RoomMessage> shown = sends_.TakeShown(message, now);
      Arrive({.message = std::move(message)});
      for (bridge::RoomMessage& line : shown) ArriveSent(std::move(line));
    } else if (message.kind == bridge::RoomMessageKind::Chat && SentBy(message, own)) {
      ArriveUsersLine(std::move(message), now);
    } else {
      const bool ownPost = IsOwnPostComingBack(message);
      Arrive({.message = std::move(message), .ownPost = ownPost});
    }
  }
}

void RoomBot::Arrive(Arrived arrived) {
  arrived.commander =
      !arrived.ownPost && SaidByCommander(arrived.message, host_.ReadOwnNick(), host_.ReadDelegateNick());
  waiting_.Add(std::move(arrived));
}

void RoomBot::ArriveDueSends() {
  for (bridge::RoomMessage& shown : sends_.TakeDue(host_.NowSeconds())) ArriveSent(std::move(shown));
}

void RoomBot::ArriveSent(bridge::RoomMessage shown) {
  messages_.Number(shown);
  waiting_.Add({.message = std::move(shown), .commander = true, .sent = true});
}

// A line of his that completes a send of his is his request, whatever post waits; otherwise it may be a post of the
// program's coming back. Each line of his is a request of its own, but one whose send was acted on already runs
// nothing, as a post of the program's read back.
void RoomBot::ArriveUsersLine(bridge::RoomMessage message, double now) {
  const UserSends::Verdict verdict = sends_.TellLine(message, now);
  const bool ownPost = verdict != UserSends::Verdict::Sent && IsOwnPostComingBack(message);
  Arrive({.message = std::move(message), .ownPost = ownPost || verdict == UserSends::Verdict::Nothing, .sent = true});
}

// Whatever the reading made of it: a post comes back as the user's line, and one that writes a whisper block or
// a paragraph like another's line is read as such; its first paragraphs may be all that were told apart.
bool RoomBot::IsOwnPostComingBack(const bridge::RoomMessage& message) {
  if (message.kind == bridge::RoomMessageKind::Unclear || message.paragraphs.empty()) return false;
  const bridge::RoomParagraph& first = message.paragraphs.front();
  if (!first.words) return false;
  // With the own nick unread, the program's posts come back under a nick it does not know: any sender's may be
  // one, or a reply holding its trigger would answer itself.
  if (!host_.ReadOwnNick().empty() && !first.byUser) return false;
  return ownPosts_.TakeBack(message.AfterSender(), host_.NowSeconds(), message.mayGoOn ? message.paragraphs.size() : 0);
}

// A message acted on for the first time. The program's own post coming back is handled at once, and so is its
// sender saying again, right after it, what was handled last, unless it is a send of the user's: each send is a
// request of its own. Either way it shows in the room log.
void RoomBot::ArriveMessage(const Arrived& arrived) {
  if (arrived.ownPost || (!arrived.sent && state_.RepeatsHandledMessage())) state_.MarkMessageHandled();
  state_.MirrorMessage();
}

void RoomBot::UpdateJoinedNicks() {
  const bool full = joinedNicks_.size() == RecentJoiners::kKept;
  if (state_.JoinedNick.empty() || !joinedNicks_.Add(state_.JoinedNick)) return;
  host_.AppendJoinedNick(state_.JoinedNick);
  if (full) host_.DropOldestJoinedNick();
}

void RoomBot::ReadRoomFromNow() {
  waiting_.Clear();
  // Another room's box: its draft and sends are no sends of this room.
  sends_ = UserSends();
  pace_.ForgetWaitingClearText();
  Step([&] {
    messages_.SetOwnNick(host_.ReadOwnNick());
    messages_.ReadFromNow(host_.RoomHistory());
  });
}

// While the user's box holds a text or a send of his may still show in unclear text, each note reads the room: a
// line read before its send was noted is no line of it, and a clear right after the line would take it away before
// the tick.
void RoomBot::NoteRoomLength() {
  Step([&] { NoteInputBox(); });
  if (sends_.Watching(host_.NowSeconds()))
    Step([&] { ReadHistory(); });
  else
    Step([&] { messages_.NoteLength(host_.RoomHistory()); });
}

void RoomBot::RoomBotTick() {
  if (ticking_) return;
  const tovimo::ui::HeldFlag ticking(ticking_);
  pace_.NewTick();
  Step([&] { ReadRoom(); });
  // A changed count re-reads the nick list, which the sanctions of joiners look in.
  Step([&] { host_.CountRoomUsers(); });
  for (std::size_t acted = 0; acted < kMessagesPerTick; ++acted) {
    // Taken out first: a step lets window events run, and a post of its own may read the room meanwhile.
    const std::optional<Arrived> arrived = waiting_.Take();
    if (!arrived) break;
    if (ActOn(*arrived) == Flow::EndTick) return;
  }
  TimedSteps();
}

RoomBot::Flow RoomBot::ActOn(const Arrived& arrived) {
  const bridge::RoomMessage& message = arrived.message;
  TakeMessage(message);
  std::erase(state_.JoinedNick, L'\n');
  state_.JoinedNick = TrimLeadingBlanks(state_.JoinedNick);
  // A chat message or a whisper is carried by the line state; the steps of a message act on it alone.
  const bool carried = state_.MessageSerial == message.serial;
  if (carried) ArriveMessage(arrived);
  Step([&] { UpdateJoinedNicks(); });
  if (arrived.ownPost) return Flow::Continue;

  Flow flow = Flow::Continue;
  Step([&] { flow = SanctionMessage(message, carried); });
  if (flow == Flow::EndTick) return flow;
  if (joinNotice_) {
    Step([&] {
      if (host_.Switches().AutoSanctionEnabled) SanctionJoiner(host_.Lists().AutoKickNicks, &RoomBotHost::KickNick);
    });
    Step([&] {
      if (host_.Switches().AutoSanctionEnabled) SanctionJoiner(host_.Lists().AutoDotNicks, &RoomBotHost::RedDotNick);
    });
    Step([&] {
      if (host_.Switches().WelcomeEnabled && !state_.JoinedNick.empty()) PostWelcome();
    });
  }
  if (!carried) return flow;
  Step([&] {
    if (IsCommander() && !state_.MessageHandled()) RunRoomCommands();
  });
  Step([&] {
    if (host_.Switches().OthersAutoReplyEnabled) ReplyToOthers();
  });
  Step([&] {
    if (host_.Switches().OwnAutoReplyEnabled) ReplyToOwnPhrase();
  });
  if (state_.MessageHandled()) return flow;
  RunDelegateSanctions();
  state_.MarkMessageHandled();
  return flow;
}

// Once a tick, whether messages came or not.
void RoomBot::TimedSteps() {
  Step([&] {
    if (pace_.TakeWaitingClearText(host_.NowSeconds())) host_.PostClearText();
  });
  Step([&] {
    if (host_.Switches().AutoSanctionEnabled)
      RetryJoinSanctions(&RoomBotHost::KickNick);
    else
      pendingJoinSanctions_.clear();
  });
  Step([&] { PostDebateTime(); });
  Step([&] {
    if (host_.Switches().AutoSanctionEnabled) RetryJoinSanctions(&RoomBotHost::RedDotNick);
  });
  Step([&] {
    if (host_.Switches().Announcements1Enabled) RotateAnnouncements1();
  });
}

bool RoomBot::IsCommander() {
  const std::wstring& sender = state_.LineSender;
  return SameNick(sender, host_.ReadOwnNick()) || SameNick(sender, host_.ReadDelegateNick());
}

// The client shows the post at once: the room is read right after it, so that the post comes back alone and
// what others write after it is read on its own.
void RoomBot::RememberPost(std::wstring_view plainText, std::wstring_view draftBefore,
                           const std::optional<std::wstring>& boxAfter) {
  ownPosts_.Remember(plainText, host_.NowSeconds());
  Step([&] { NoteProgramsPost(draftBefore, boxAfter); });
  Step([&] { ReadHistory(); });
}

void RoomBot::RememberTypedPost(std::wstring_view plainText, std::wstring_view draftBefore,
                                const std::optional<std::wstring>& boxAfter) {
  sends_.Sent(plainText, host_.NowSeconds());
  Step([&] { NoteProgramsPost(draftBefore, boxAfter); });
}

// The post went through the input box, which held the user's draft before and after.
void RoomBot::NoteProgramsPost(std::wstring_view draftBefore, const std::optional<std::wstring>& boxAfter) {
  sends_.NoteProgramsPost(draftBefore, boxAfter, host_.NowSeconds());
  ArriveDueSends();
}

// Once every DebatePostInterval seconds while the debate is timed; the tick never waits for it.
void RoomBot::PostDebateTime() {
  const std::optional<RunningDebate> debate = host_.ReadRunningDebate();
  if (!debate) {
    debatePosts_.Reset();
    return;
  }
  const double now = host_.NowSeconds();
  if (!debatePosts_.Due(now, DebatePostSeconds(debate->postInterval)) || !pace_.TakeOrWait(now)) return;
  debatePosts_.Posted(now);
  host_.PostNotice(ComposeRemainingTime(debate->debaterName, debate->hours, debate->minutes, debate->seconds));
}

// One welcome per join notice, unless the tick's automatic post has gone; an empty template posts nothing.
void RoomBot::PostWelcome() {
  if (!host_.WelcomeTemplateEmpty() && pace_.TakeOrSkip(host_.NowSeconds())) host_.PostWelcome(state_.JoinedNick);
  state_.JoinedNick.clear();
}

void RoomBot::ReplyToOthers() {
  const std::wstring message = state_.LineMessage();
  if (state_.MessageHandled()) return;
  const ReplyPairs& pairs = host_.OthersReplyPairs();
  const std::optional<size_t> row = FindOthersReply(message, pairs.words);
  if (!row || *row >= pairs.answers.size()) return;
  if (HoldsAnyReply(message, pairs.answers)) return;
  if (state_.LineSender.empty() || SameNick(state_.LineSender, host_.ReadOwnNick())) return;
  if (pace_.TakeOrSkip(host_.NowSeconds())) host_.PostOthersReply(*row, state_.LineSender);
}

void RoomBot::ReplyToOwnPhrase() {
  const std::wstring message = state_.LineMessage();
  if (state_.MessageHandled()) return;
  const ReplyPairs& pairs = host_.OwnReplyPairs();
  const std::optional<size_t> row = FindOwnReply(message, pairs.words);
  if (!row || *row >= pairs.answers.size()) return;
  if (!SameNick(state_.LineSender, host_.ReadOwnNick())) return;
  host_.PostOwnReply(*row);
}

// The next saved text of the chosen category every Announcements1Interval ticks.
void RoomBot::RotateAnnouncements1() {
  const std::optional<int> interval = AnnouncementInterval(host_.Announcements1IntervalText());
  if (!interval || !announcements1Ticks_.Tick(*interval)) return;
  const int row = NextRotationRow(host_.SelectedSavedText(), host_.SavedTextCount());
  if (row < 0) return;
  if (pace_.TakeOrWait(host_.NowSeconds()))
    host_.PostSavedTextAt(row);
  else
    announcements1Ticks_.DueAgain(*interval);
}

void RoomBot::RunRoomCommands() {
  const std::wstring message = state_.LineMessage();
  const SuraVerseRequest request = SplitSuraVerse(message);
  Step([&] { host_.ShowAllSurasWhenVersesShown(); });
  Step([&] { host_.SendSuraVerse(request.suraName, request.verseNumber); });
  if (message == kNextVerseCommand) Step([&] { host_.SendVerseAt(1); });
  if (message == kPreviousVerseCommand) Step([&] { host_.SendVerseAt(-1); });
  if (message == kCurrentVerseCommand) Step([&] { host_.SendVerseAt(0); });
  // The search text is no command of its own: nothing after the search acts on it, found or not.
  if (message.find(kQuranSearchMark) != std::wstring::npos) {
    Step([&] { host_.SearchAndSendVerse(RemoveEvery(message, kQuranSearchMark)); });
    return;
  }
  Step([&] { host_.LookupBibleReference(); });
  if (message.find(kHadithSearchMark) != std::wstring::npos)
    Step([&] { host_.SearchAndSendHadith(RemoveEvery(message, kHadithSearchMark)); });
  if (message == kNextBibleVerseCommand) Step([&] { host_.SendBibleVerseAt(1); });
  if (message == kPreviousBibleVerseCommand) Step([&] { host_.SendBibleVerseAt(-1); });
  if (message == kCurrentBibleVerseCommand) Step([&] { host_.SendBibleVerseAt(0); });
  if (message.find(kBibleSearchMark) != std::wstring::npos)
    Step([&] { host_.SearchAndSendBibleVerse(RemoveEvery(message, kBibleSearchMark)); });
}

void RoomBot::RunDelegateSanctions() {
  if (!SameNick(state_.LineSender, host_.ReadDelegateNick())) return;
  auto act = [&](bool allowed, const wchar_t* command, void (RoomBotHost::*operation)()) {
    Step([&] {
      if (!allowed) return;
      const auto nick = DelegateCommandNick(state_.LineMessage(), command);
      if (!nick) return;
      host_.SetTargetNick(*nick);
      if (host_.SelectRoomNick(*nick)) (host_.*operation)();
    });
  };
  const BotSwitches switches = host_.Switches();
  act(switches.DelegateMayRedDot, kDelegateRedDotCommand, &RoomBotHost::RedDotNick);
  act(switches.DelegateMayKick, kDelegateKickCommand, &RoomBotHost::KickNick);
}

}  // namespace bot
