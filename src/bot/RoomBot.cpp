#include "bot/RoomBot.h"

#include "bot/BotTexts.h"
#include "bot/LineMatching.h"
#include "bot/LineParsers.h"
#include "bot/LineText.h"
#include "bot/NickComparison.h"
#include "bot/OwnLines.h"
#include "bot/ReplyMatching.h"
#include "bot/TickStep.h"
#include "bridge/roomtext/AppendedMessages.h"
#include "ui/HeldFlag.h"

namespace bot {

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

// A message into the line state, by what the client wrote: a chat message gives its sender (from its first
// paragraph) and its message; a notice of the client's may be a join; a whisper block gives the sender its
// header names and its whole message. Any other message leaves sender and message as they were, and only a chat
// message or a whisper becomes the message the steps act on.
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
}

void RoomBot::ReadWhisper(const bridge::RoomMessage& message) {
  state_.CurrentRoomLine = message.whispered;
  state_.WhisperHeaderLine = message.header;
  // The whisper's sender is named by its header alone: a header without ": " names nobody, and the sender of
  // the message before must not carry over to the whisper.
  state_.LineSender.clear();
  Step([&] { ParseChatSender(state_.WhisperHeaderLine, state_.LineSender); });
  state_.SetLineMessage(RemoveLoneCarriageReturns(TrimLeadingBlanks(state_.CurrentRoomLine)));
  state_.MessageSerial = message.serial;
  ParseKeywords();
}

RoomBot::RoomBot(RoomBotHost& host) : host_(host) {
  // Where a message surely begins, a send of the user's or a post of the program's shown whole ends where its
  // text ends.
  messages_.SetKnownOwnMessages([this](std::span<const std::wstring_view> paragraphs) {
    const std::wstring own = host_.ReadOwnNick();
    if (const std::size_t sent = sends_.ShownAt(paragraphs, own)) return sent;
    return ownPosts_.ShownWholeAt(paragraphs, own);
  });
}

// Reads what the room gained, the input box first: a send is known before its line is read. A message read is
// known then as a post of the program's own coming back, or not; one nobody can be told to have written may show
// the user's sends.
void RoomBot::ReadRoom() {
  NoteInputBox();
  ReadHistory();
}

void RoomBot::NoteInputBox() {
  sends_.NoteInputBox(host_.ReadInputBox(), host_.NowSeconds());
  for (std::wstring& shown : sends_.TakeDue()) ArriveSent(std::move(shown));
}

void RoomBot::ReadHistory() {
  const double now = host_.NowSeconds();
  const std::wstring own = host_.ReadOwnNick();
  messages_.SetOwnNick(own);
  for (bridge::RoomMessage& message : messages_.Read(host_.RoomHistory())) {
    if (message.kind == bridge::RoomMessageKind::Unclear) {
      std::vector<std::wstring> shown = sends_.TakeShown(bridge::SplitParagraphs(message.text), own, now);
      Arrive(std::move(message), false);
      for (std::wstring& text : shown) ArriveSent(std::move(text));
      continue;
    }
    const bool postBack = IsOwnPostComingBack(message);
    const std::wstring rest = postBack ? std::wstring() : CutAtLaterSend(message, own);
    const bool ownPost = postBack || IsActedSend(message);
    Arrive(std::move(message), ownPost);
    if (rest.empty()) continue;
    for (std::wstring& text : sends_.TakeShown(bridge::SplitParagraphs(rest), own, now)) ArriveSent(std::move(text));
  }
}

void RoomBot::Arrive(bridge::RoomMessage message, bool ownPost) {
  const bool commander = !ownPost && SaidByCommander(message, host_.ReadOwnNick(), host_.ReadDelegateNick());
  waiting_.Add({std::move(message), ownPost, commander});
}

void RoomBot::ArriveSent(std::wstring shown) {
  bridge::RoomMessage message;
  message.kind = bridge::RoomMessageKind::Chat;
  message.text = std::move(shown);
  messages_.Number(message);
  waiting_.Add({std::move(message), false, true});
}

// Whatever the reading made of it: a post comes back as the user's line, and one that writes a whisper block or
// a paragraph like another's line is read as such; its first paragraphs may be all that were told apart.
bool RoomBot::IsOwnPostComingBack(const bridge::RoomMessage& message) {
  if (message.kind == bridge::RoomMessageKind::Unclear) return false;
  const std::wstring& text = message.text;
  const auto separator = text.find(kSenderSeparator);
  if (separator == std::wstring::npos || separator > text.find_first_of(L"\r\n")) return false;
  std::wstring sender;
  ParseChatSender(text, sender);
  // With the own nick unread, the program's posts come back under a nick it does not know: any sender's may be
  // one, or a reply holding its trigger would answer itself.
  const std::wstring own = host_.ReadOwnNick();
  if (!own.empty() && !SameNick(sender, own)) return false;
  const std::wstring_view body = std::wstring_view(text).substr(separator + std::size(kSenderSeparator) - 1);
  return ownPosts_.TakeBack(body, host_.NowSeconds(), message.mayGoOn);
}

bool RoomBot::IsActedSend(const bridge::RoomMessage& message) {
  if (message.kind != bridge::RoomMessageKind::Chat) return false;
  const std::wstring_view text = message.text;
  if (!IsOwnLine(text.substr(0, text.find_first_of(L"\r\n")), host_.ReadOwnNick())) return false;
  return !sends_.ActOnTold(text.substr(text.find(kSenderSeparator) + std::size(kSenderSeparator) - 1),
                           host_.NowSeconds());
}

std::wstring RoomBot::CutAtLaterSend(bridge::RoomMessage& message, const std::wstring& own) const {
  if (message.kind != bridge::RoomMessageKind::Chat) return {};
  const std::vector<std::wstring_view> paragraphs = bridge::SplitParagraphs(message.text);
  if (paragraphs.empty() || !IsOwnLine(paragraphs.front(), own)) return {};
  const std::size_t later = sends_.LaterShownAt(paragraphs, own);
  if (later == 0) return {};
  const std::size_t at = paragraphs[later].data() - message.text.data();
  std::wstring rest = message.text.substr(at);
  message.text.resize(message.text.find_last_not_of(L"\r\n", at - 1) + 1);
  return rest;
}

// A message acted on for the first time. The program's own post coming back is handled at once, and so is its
// sender saying again, right after it, what was handled last; either way it shows in the room log.
void RoomBot::ArriveMessage(bool ownPost) {
  if (ownPost || state_.RepeatsHandledMessage()) state_.MarkMessageHandled();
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
  pace_.ForgetWaitingClearText();
  Step([&] {
    messages_.SetOwnNick(host_.ReadOwnNick());
    messages_.ReadFromNow(host_.RoomHistory());
  });
}

// While a send of the user's waits for its line, each note reads the room: a clear right after the line would
// take it away before the tick.
void RoomBot::NoteRoomLength() {
  Step([&] { NoteInputBox(); });
  if (sends_.Waiting())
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
  std::erase(state_.LineSender, L'\n');
  std::erase(state_.JoinedNick, L'\n');
  state_.JoinedNick = TrimLeadingBlanks(state_.JoinedNick);
  // A chat message or a whisper is carried by the line state; the steps of a message act on it alone.
  const bool carried = state_.MessageSerial == message.serial;
  if (carried) ArriveMessage(arrived.ownPost);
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
void RoomBot::RememberPost(std::wstring_view plainText) {
  ownPosts_.Remember(plainText, host_.NowSeconds());
  // The post went through the input box, which held the user's draft before and after.
  sends_.ForgetInputBox();
  Step([&] { ReadRoom(); });
}

void RoomBot::RememberTypedPost(std::wstring_view plainText) {
  sends_.Sent(plainText, host_.NowSeconds());
  sends_.ForgetInputBox();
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
