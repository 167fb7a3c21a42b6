#include "bot/RoomBot.h"

#include <utility>

#include "bot/BotTexts.h"
#include "bot/LineMatching.h"
#include "bot/LineParsers.h"
#include "bot/LineText.h"
#include "bot/NickComparison.h"
#include "bot/ReplyMatching.h"

namespace bot {

namespace {

// A failing step stays local: the tick goes on with its next step.
template <class F>
void Step(F&& step) {
  try {
    std::forward<F>(step)();
  } catch (...) {
  }
}

}  // namespace

void RoomBot::ParseKeywords() {
  auto& a = state_.arguments;
  const std::wstring message = state_.LineMessage();
  auto keyword = [&](const wchar_t* key, std::wstring& field, bool trim) {
    Step([&] { ParseKeywordArgument(message, key, field, trim); });
  };
  keyword(kKickKey, a.KickCommandArgument, true);
  keyword(kRedDotKey, a.RedDotCommandArgument, true);
  keyword(kAddaKey, a.AddaCommandArgument, false);
  keyword(kAtKey, a.AtCommandArgument, true);
  keyword(kSeenKey, a.SeenCommandArgument, false);
  keyword(kAdKey, a.AdCommandArgument, true);
  keyword(kAaKey, a.AaCommandArgument, true);
  keyword(kAsKey, a.AsCommandArgument, true);
  keyword(kAbaKey, a.AbaCommandArgument, true);
  keyword(kRmKey, a.RmCommandArgument, true);
}

// The newest message into the line state, by what the client wrote: a chat message gives its sender (from its
// first paragraph) and its message; a notice of the client's may be a join; a whisper block gives the sender its
// header names and its whole message. A message that cannot be told (or none) leaves sender and message as they
// were, so nothing acts on it.
void RoomBot::TakeMessage(const bridge::RoomMessage& message) {
  using Kind = bridge::RoomMessageKind;
  joinNotice_ = false;
  if (message.kind == Kind::Whisper) {
    ReadWhisper(message);
    return;
  }
  const bool shown = message.kind == Kind::Chat || message.kind == Kind::Notice || message.kind == Kind::Other;
  state_.CurrentRoomLine = shown ? message.text : std::wstring();
  const bool chat = message.kind == Kind::Chat;
  if (chat) {
    Step([&] {
      std::wstring text = state_.LineMessage();
      ParseChatMessage(state_.CurrentRoomLine, text);
      state_.SetLineMessage(text);
    });
  }
  ParseKeywords();
  if (message.kind == Kind::Notice)
    Step([&] { joinNotice_ = ParseJoinedNick(state_.CurrentRoomLine, state_.JoinedNick); });
  if (chat) {
    Step([&] { ParseChatSender(state_.CurrentRoomLine, state_.LineSender); });
    state_.MessageSerial = message.serial;
  }
  Step([&] { host_.CountRoomUsers(); });
}

void RoomBot::ReadWhisper(const bridge::RoomMessage& message) {
  state_.CurrentRoomLine = message.text;
  state_.WhisperHeaderLine = message.header;
  // The whisper's sender is named by its header alone: a header without ": " names nobody, and the sender of
  // the message before must not carry over to the whisper.
  state_.LineSender.clear();
  Step([&] { ParseChatSender(state_.WhisperHeaderLine, state_.LineSender); });
  state_.SetLineMessage(RemoveLoneCarriageReturns(TrimLeadingBlanks(state_.CurrentRoomLine)));
  state_.MessageSerial = message.serial;
  ParseKeywords();
  Step([&] { host_.CountRoomUsers(); });
}

// Reads the room. A message read for the first time may be a post of the program's own coming back: it is
// known as such from then on.
const bridge::RoomMessage& RoomBot::ReadRoom() {
  const bridge::RoomMessage& message = messages_.Read(host_.RoomHistory());
  if (message.serial != checkedSerial_) {
    checkedSerial_ = message.serial;
    newestIsOwnPost_ = IsOwnPostComingBack(message);
  }
  return message;
}

bool RoomBot::IsOwnPostComingBack(const bridge::RoomMessage& message) {
  if (message.kind != bridge::RoomMessageKind::Chat) return false;
  const std::wstring& text = message.text;
  const auto separator = text.find(kSenderSeparator);
  std::wstring sender;
  ParseChatSender(text, sender);
  // With the own nick unread, the program's posts come back under a nick it does not know: any sender's may be
  // one, or a reply holding its trigger would answer itself on every tick.
  const std::wstring own = host_.ReadOwnNick();
  if (!own.empty() && !SameNick(sender, own)) return false;
  const std::wstring_view body = std::wstring_view(text).substr(separator + std::size(kSenderSeparator) - 1);
  return ownPosts_.TakeBack(body, host_.NowSeconds());
}

// A message read for the first time at a tick. The program's own post coming back is handled at once, and so
// is its sender saying again, right after it, what was handled last; either way it shows in the room log.
void RoomBot::ArriveMessage() {
  if (newestIsOwnPost_ || state_.RepeatsHandledMessage()) state_.MarkMessageHandled();
  state_.MirrorMessage();
}

void RoomBot::UpdateJoinedNicks() {
  if (state_.JoinedNick.empty() || ListHoldsNick(joinedNicks_, state_.JoinedNick)) return;
  joinedNicks_.push_back(state_.JoinedNick);
  host_.AppendJoinedNick(state_.JoinedNick);
}

void RoomBot::ReadRoomFromNow() {
  Step([&] { messages_.ReadFromNow(host_.RoomHistory()); });
}

void RoomBot::NoteRoomLength() {
  Step([&] { messages_.NoteLength(host_.RoomHistory()); });
}

void RoomBot::RoomBotTick() {
  if (ticking_) return;
  ticking_ = true;
  struct EndOfTick {
    bool& ticking;
    ~EndOfTick() { ticking = false; }
  } endOfTick{ticking_};
  bridge::RoomMessage message;
  Step([&] { message = ReadRoom(); });
  TakeMessage(message);
  std::erase(state_.LineSender, L'\n');
  std::erase(state_.JoinedNick, L'\n');
  state_.JoinedNick = TrimLeadingBlanks(state_.JoinedNick);
  const bool arrived = message.serial != lastSerial_;
  lastSerial_ = message.serial;
  // A join notice is acted on once, on the tick it is read first.
  newJoinNotice_ = arrived && joinNotice_;
  if (arrived && state_.MessageSerial == message.serial) ArriveMessage();
  Step([&] { UpdateJoinedNicks(); });

  // One sanction per message, however many words or markers it holds.
  Step([&] {
    const BotSwitches switches = host_.Switches();
    if (switches.ForbiddenWordSanction &&
        ContainsForbiddenWord(state_.LineMessage(), host_.Lists().ForbiddenWords, switches.ForbiddenPartialMatch))
      SanctionSender();
  });
  Flow flow = Flow::Continue;
  Step([&] {
    if (host_.Switches().LinkSanctionEnabled && !SameNick(state_.LineSender, host_.ReadOwnNick())) flow = CheckLinks();
  });
  if (flow == Flow::EndTick) return;
  Step([&] {
    if (host_.Switches().AutoSanctionEnabled)
      AutoKickJoined();
    else
      pendingJoinSanctions_.clear();
  });
  Step([&] { PostDebateTime(); });
  Step([&] {
    if (host_.Switches().AutoSanctionEnabled) AutoDotJoined();
  });
  Step([&] {
    if (IsCommander() && !state_.MessageHandled()) RunRoomCommands();
  });
  Step([&] {
    if (host_.Switches().WelcomeEnabled && !state_.JoinedNick.empty()) PostWelcome();
  });
  Step([&] {
    if (host_.Switches().OthersAutoReplyEnabled) ReplyToOthers();
  });
  Step([&] {
    if (host_.Switches().OwnAutoReplyEnabled) ReplyToOwnPhrase();
  });
  Step([&] {
    if (host_.Switches().Announcements1Enabled) RotateAnnouncements1();
  });

  if (state_.MessageHandled()) return;
  RunDelegateSanctions();
  state_.MarkMessageHandled();
}

bool RoomBot::IsCommander() {
  const std::wstring& sender = state_.LineSender;
  return SameNick(sender, host_.ReadOwnNick()) || SameNick(sender, host_.ReadDelegateNick());
}

RoomBot::Flow RoomBot::CheckLinks() {
  if (!ContainsLinkMarker(state_.LineMessage())) return Flow::Continue;
  // A friend's link ends the tick without marking the message handled.
  if (ListHoldsNick(host_.Lists().FriendNicks, state_.LineSender)) return Flow::EndTick;
  ApplySanction();
  return Flow::Continue;
}

void RoomBot::SanctionSender() {
  if (ListHoldsNick(host_.Lists().FriendNicks, state_.LineSender)) return;
  ApplySanction();
}

void RoomBot::ApplySanction() {
  if (state_.MessageHandled()) return;
  if (!SameNick(state_.LineSender, host_.ReadOwnNick())) {
    // A sender who is not a row of the room's nick list gets no command: it would reach whoever the
    // client has selected.
    Step([&] {
      if (!host_.SelectRoomNick(state_.LineSender)) return;
      if (host_.Switches().SanctionByKick)
        host_.KickNick();
      else
        host_.RedDotNick();
    });
  }
  Step([&] {
    if (!host_.Switches().ClearTextAfterKick) return;
    Step([&] { host_.PostClearText(); });
    state_.MarkMessageHandled();
  });
}

// A listed joiner is sanctioned once per join notice. The client may show the notice before its nick list
// holds the nick, and a nick that is no row of the list gets no command (it would reach whoever the client
// has selected), so the sanction is tried again on the next ticks, a bounded number of times.
void RoomBot::SanctionJoiner(const std::vector<std::wstring>& listed, void (RoomBotHost::*command)()) {
  if (newJoinNotice_ && ListHoldsNick(listed, state_.JoinedNick))
    pendingJoinSanctions_.push_back({state_.JoinedNick, command, kJoinSanctionTicks});
  // Taken out first: the command lets window events run, and a tick may run among them.
  std::vector<PendingJoinSanction> due;
  std::erase_if(pendingJoinSanctions_, [&](PendingJoinSanction& pending) {
    if (pending.command != command) return false;
    due.push_back(std::move(pending));
    return true;
  });
  for (PendingJoinSanction& pending : due) {
    if (host_.SelectRoomNick(pending.nick)) {
      Step([&] { (host_.*command)(); });
      continue;
    }
    if (--pending.ticksLeft > 0) pendingJoinSanctions_.push_back(std::move(pending));
  }
}

void RoomBot::AutoKickJoined() { SanctionJoiner(host_.Lists().AutoKickNicks, &RoomBotHost::KickNick); }

void RoomBot::AutoDotJoined() { SanctionJoiner(host_.Lists().AutoDotNicks, &RoomBotHost::RedDotNick); }

// The client shows the post at once: the room is read right after it, so that the post comes back alone and
// what others write after it is read on its own.
void RoomBot::RememberPost(std::wstring_view plainText) {
  ownPosts_.Remember(plainText, host_.NowSeconds());
  Step([&] { ReadRoom(); });
}

// Once every DebatePostInterval seconds while the debate is timed; the tick never waits for it.
void RoomBot::PostDebateTime() {
  const std::optional<RunningDebate> debate = host_.ReadRunningDebate();
  if (!debate) {
    debatePosts_.Reset();
    return;
  }
  const double now = host_.NowSeconds();
  if (!debatePosts_.Due(now, DebatePostSeconds(debate->postInterval))) return;
  debatePosts_.Posted(now);
  host_.PostNotice(ComposeRemainingTime(debate->debaterName, debate->hours, debate->minutes, debate->seconds));
}

// One welcome per join notice; an empty template posts nothing.
void RoomBot::PostWelcome() {
  if (!newJoinNotice_) return;
  if (!host_.WelcomeTemplateEmpty()) host_.PostWelcome(state_.JoinedNick);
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
  host_.PostOthersReply(*row, state_.LineSender);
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
  if (row >= 0) host_.PostSavedTextAt(row);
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
