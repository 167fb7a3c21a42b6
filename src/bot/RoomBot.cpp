#include "bot/RoomBot.h"

#include "bot/BotTexts.h"
#include "bot/LineMatching.h"
#include "bot/LineText.h"
#include "bot/NickComparison.h"
#include "bot/ReplyMatching.h"
#include "bot/TickStep.h"
#include "bridge/richtext/TextCase.h"
#include "ui/HeldFlag.h"

namespace bot {

RoomBot::RoomBot(RoomBotHost& host) : host_(host) {}

// Reads what the room gained, the input box first: a send is known before its line is read. A message read is
// known then as a post of the program's own coming back, or not; one nobody can be told to have written may show
// the user's sends.
void RoomBot::ReadRoom() {
  NoteInputBox();
  ReadHistory();
}

// The box first, then the clipboard: a cut that sets the clipboard after the box was read shows at the next note.
void RoomBot::NoteInputBox() {
  const std::optional<std::wstring> box = host_.ReadInputBox();
  ArriveSent(sends_.NoteInputBox(box, host_.Clipboard(), host_.NowSeconds(), [this] { return host_.ClipboardText(); }));
}

// The reading is given the texts of the user's own messages the program knows whole: his sends and its posts.
void RoomBot::ReadHistory() {
  const double now = host_.NowSeconds();
  historyNotedAt_ = now;
  const std::wstring own = host_.ReadOwnNick();
  messages_.SetOwnNick(own);
  std::vector<std::wstring_view> known;
  sends_.AddKnownTexts(known);
  ownPosts_.AddWholeTexts(known);
  for (bridge::RoomMessage& message : messages_.Read(host_.RoomHistory(), known)) {
    if (message.kind == bridge::RoomMessageKind::Unclear) {
      // Read now: a line of his before it may have taken a post back.
      std::vector<std::wstring_view> posts;
      ownPosts_.AddWholeTexts(posts);
      std::vector<bridge::RoomMessage> shown = sends_.TakeShown(message, posts, now);
      Arrive(std::move(message), Arrival::Told);
      ArriveSent(std::move(shown));
    } else if (message.kind == bridge::RoomMessageKind::Chat && message.byUser) {
      ArriveUsersLine(std::move(message), now);
    } else {
      const Arrival arrival = IsOwnPostComingBack(message) ? Arrival::OwnPostBack : Arrival::Told;
      Arrive(std::move(message), arrival);
    }
  }
}

void RoomBot::Arrive(bridge::RoomMessage message, Arrival arrival) {
  const bool commander = arrival != Arrival::OwnPostBack && SaidByCommander(message, host_.ReadDelegateNick());
  waiting_.Add({std::move(message), arrival, commander});
}

void RoomBot::ArriveSent(std::vector<bridge::RoomMessage> shown) {
  for (bridge::RoomMessage& line : shown) {
    messages_.Number(line);
    waiting_.Add({std::move(line), Arrival::UsersLine, true});
  }
}

// A line of his that equals a send of his is his request, whatever post waits; a post of the program's coming back,
// or a copy of a send acted on already, runs nothing (UserSends::TellLine).
void RoomBot::ArriveUsersLine(bridge::RoomMessage message, double now) {
  const UserSends::Verdict verdict = sends_.TellLine(message, now, [&] { return IsOwnPostComingBack(message); });
  Arrive(std::move(message), verdict == UserSends::Verdict::Nothing ? Arrival::OwnPostBack : Arrival::UsersLine);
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

// A message as the steps act on it. One that says something shows in the room log; the program's own post coming
// back is handled at once, and so is its sender saying again, right after it, what was handled last, unless it is
// a line of the user's own: each is a request of its own.
ActedMessage RoomBot::TakeUp(const Arrived& arrived) {
  const bridge::RoomMessage& message = arrived.message;
  using Kind = bridge::RoomMessageKind;
  ActedMessage acted{.message = message, .body = {}};
  if (message.kind != Kind::Chat && message.kind != Kind::Whisper) return acted;
  acted.says = true;
  acted.body = bridge::ToLowerText(TrimLeadingBlanks(message.Body()));
  acted.byDelegate = SentBy(message, host_.ReadDelegateNick());
  if (arrived.arrival == Arrival::OwnPostBack ||
      (arrived.arrival != Arrival::UsersLine && lastHandled_.RepeatedBy(acted)))
    MarkHandled(acted);
  Step([&] { host_.MirrorToRoomLog(message.sender, acted.body, message.byUser); });
  return acted;
}

void RoomBot::MarkHandled(ActedMessage& acted) {
  acted.handled = true;
  lastHandled_.Remember(acted);
}

void RoomBot::UpdateJoinedNicks(const std::wstring& nick) {
  const bool full = joinedNicks_.size() == RecentJoiners::kKept;
  if (nick.empty() || !joinedNicks_.Add(nick)) return;
  host_.AppendJoinedNick(nick);
  if (full) host_.DropOldestJoinedNick();
}

void RoomBot::ForgetJoinedNick() { joinedNick_.clear(); }

void RoomBot::ReadRoomFromNow() {
  waiting_.Clear();
  // Another room's box: its draft and sends are no sends of this room.
  sends_.NewRoom();
  pace_.ForgetWaitingClearText();
  Step([&] {
    messages_.SetOwnNick(host_.ReadOwnNick());
    messages_.ReadFromNow(host_.RoomHistory());
  });
}

// The room is read as UserSends::NoteReads decides: while a send of his may still show, at every note, since a line
// read before its send was noted is no line of it and a clear right after the line would take it away before the
// tick.
void RoomBot::NoteRoomLength() {
  if (TickDue(host_.NowSeconds())) return;
  const tovimo::ui::HeldFlag noting(noting_);
  notedAt_ = host_.NowSeconds();
  Step([&] { NoteInputBox(); });
  const double now = host_.NowSeconds();
  switch (sends_.NoteReads(now, historyNotedAt_)) {
    case UserSends::RoomRead::Whole:
      Step([&] { ReadHistory(); });
      break;
    case UserSends::RoomRead::Length:
      historyNotedAt_ = now;
      Step([&] { messages_.NoteLength(host_.RoomHistory()); });
      break;
    case UserSends::RoomRead::None:
      break;
  }
}

bool RoomBot::TickDue(double now) const {
  if (ticking_ || !tickedAt_) return false;
  const double late = now - *tickedAt_ - kTickMilliseconds / 1000.0;
  return late >= 0 && late < UserSends::kIdleNoteSeconds;
}

void RoomBot::NoteIfDue() {
  const double now = host_.NowSeconds();
  if (!noting_ && now - notedAt_ >= sends_.NoteSeconds(now)) NoteRoomLength();
}

int RoomBot::NoteMilliseconds() { return static_cast<int>(sends_.NoteSeconds(host_.NowSeconds()) * 1000 + 0.5); }

void RoomBot::RoomBotTick() {
  if (ticking_) return;
  const tovimo::ui::HeldFlag ticking(ticking_);
  tickedAt_ = host_.NowSeconds();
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
  ActedMessage acted = TakeUp(arrived);
  joinedNick_ = arrived.message.joinedNick;
  const struct Done {
    std::wstring& nick;
    ~Done() { nick.clear(); }
  } done{joinedNick_};
  Step([&] { UpdateJoinedNicks(joinedNick_); });
  if (arrived.arrival == Arrival::OwnPostBack) return Flow::Continue;

  Flow flow = Flow::Continue;
  Step([&] { flow = SanctionMessage(acted); });
  if (flow == Flow::EndTick) return flow;
  if (!joinedNick_.empty()) RunJoinSteps();
  if (!acted.says) return flow;
  Step([&] {
    if (acted.ByCommander() && !acted.handled) RunRoomCommands(acted);
  });
  Step([&] {
    if (host_.Switches().OthersAutoReplyEnabled) ReplyToOthers(acted);
  });
  Step([&] {
    if (host_.Switches().OwnAutoReplyEnabled) ReplyToOwnPhrase(acted);
  });
  if (acted.handled) return flow;
  RunDelegateSanctions(acted);
  MarkHandled(acted);
  return flow;
}

// A listed joiner's kick and red dot, then his welcome; a joiner kicked meanwhile is no longer welcomed.
void RoomBot::RunJoinSteps() {
  Step([&] {
    if (host_.Switches().AutoSanctionEnabled)
      SanctionJoiner(std::wstring(joinedNick_), host_.Lists().AutoKickNicks, &RoomBotHost::KickNick);
  });
  Step([&] {
    if (host_.Switches().AutoSanctionEnabled)
      SanctionJoiner(std::wstring(joinedNick_), host_.Lists().AutoDotNicks, &RoomBotHost::RedDotNick);
  });
  Step([&] {
    if (host_.Switches().WelcomeEnabled && !joinedNick_.empty()) PostWelcome(std::wstring(joinedNick_));
  });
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
  ArriveSent(sends_.NoteProgramsPost(draftBefore, boxAfter, host_.NowSeconds()));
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
void RoomBot::PostWelcome(const std::wstring& nick) {
  if (!host_.WelcomeTemplateEmpty() && pace_.TakeOrSkip(host_.NowSeconds())) host_.PostWelcome(nick);
}

void RoomBot::ReplyToOthers(const ActedMessage& acted) {
  if (acted.handled) return;
  const ReplyPairs& pairs = host_.OthersReplyPairs();
  const std::optional<size_t> row = FindOthersReply(acted.body, pairs.words);
  if (!row || *row >= pairs.answers.size()) return;
  if (HoldsAnyReply(acted.body, pairs.answers)) return;
  if (acted.message.sender.empty() || acted.message.byUser) return;
  if (pace_.TakeOrSkip(host_.NowSeconds())) host_.PostOthersReply(*row, acted.message.sender);
}

void RoomBot::ReplyToOwnPhrase(const ActedMessage& acted) {
  if (acted.handled || !acted.message.byUser) return;
  const ReplyPairs& pairs = host_.OwnReplyPairs();
  const std::optional<size_t> row = FindOwnReply(acted.body, pairs.words);
  if (row && *row < pairs.answers.size()) host_.PostOwnReply(*row);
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

void RoomBot::RunRoomCommands(const ActedMessage& acted) {
  const std::wstring& message = acted.body;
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
  Step([&] { host_.LookupBibleReference(message); });
  if (message.find(kHadithSearchMark) != std::wstring::npos)
    Step([&] { host_.SearchAndSendHadith(RemoveEvery(message, kHadithSearchMark)); });
  if (message == kNextBibleVerseCommand) Step([&] { host_.SendBibleVerseAt(1); });
  if (message == kPreviousBibleVerseCommand) Step([&] { host_.SendBibleVerseAt(-1); });
  if (message == kCurrentBibleVerseCommand) Step([&] { host_.SendBibleVerseAt(0); });
  if (message.find(kBibleSearchMark) != std::wstring::npos)
    Step([&] { host_.SearchAndSendBibleVerse(RemoveEvery(message, kBibleSearchMark)); });
}

void RoomBot::RunDelegateSanctions(const ActedMessage& acted) {
  if (!acted.byDelegate) return;
  auto act = [&](bool allowed, const wchar_t* command, void (RoomBotHost::*operation)()) {
    Step([&] {
      if (!allowed) return;
      const auto nick = DelegateCommandNick(acted.body, command);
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
