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

void RoomBot::Parse(bool whisper) {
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
  // A whisper's message is what its sender typed, never the client's own join notice; its header names the sender.
  if (!whisper) {
    Step([&] { joinNoticeNewest_ = ParseJoinedNick(state_.CurrentRoomLine, state_.JoinedNick); });
    Step([&] { ParseChatSender(state_.CurrentRoomLine, state_.LineSender); });
  }
  keyword(kRmKey, a.RmCommandArgument, true);
  Step([&] { host_.CountRoomUsers(); });
}

void RoomBot::ReadWhisper() {
  Step([&] {
    state_.CurrentRoomLine = host_.CaptureWhisperMessageLine();
    state_.WhisperHeaderLine = host_.CaptureWhisperHeaderLine();
  });
  // The whisper's sender is named by its header alone: a header without ": " names nobody, and the sender of
  // the line before must not carry over to the whisper.
  state_.LineSender.clear();
  Step([&] { ParseChatSender(state_.WhisperHeaderLine, state_.LineSender); });
  state_.SetLineMessage(RemoveLoneCarriageReturns(TrimLeadingBlanks(state_.CurrentRoomLine)));
  Parse(true);
  state_.SetTrimmedRoomLine(L"");
}

void RoomBot::UpdateJoinedNicks() {
  if (state_.JoinedNick.empty() || ListHoldsNick(joinedNicks_, state_.JoinedNick)) return;
  joinedNicks_.push_back(state_.JoinedNick);
  host_.AppendJoinedNick(state_.JoinedNick);
}

void RoomBot::RoomBotTick() {
  if (ticking_) return;
  ticking_ = true;
  struct EndOfTick {
    bool& ticking;
    ~EndOfTick() { ticking = false; }
  } endOfTick{ticking_};
  Step([&] { state_.CurrentRoomLine = host_.CaptureLastRoomLine(); });
  Step([&] {
    std::wstring message = state_.LineMessage();
    ParseChatMessage(state_.CurrentRoomLine, message);
    state_.SetLineMessage(message);
  });
  Parse(false);

  const std::wstring& line = state_.CurrentRoomLine;
  state_.SetTrimmedRoomLine(line);
  state_.SetTrimmedRoomLine(TrimLeadingBlanks(line));
  state_.SetTrimmedRoomLine(RemoveLoneCarriageReturns(TrimLeadingBlanks(line)));
  if (state_.TrimmedRoomLine() == kWhisperEnd) ReadWhisper();

  std::erase(state_.LineSender, L'\n');
  std::erase(state_.JoinedNick, L'\n');
  state_.JoinedNick = TrimLeadingBlanks(state_.JoinedNick);
  FollowJoinNotice();
  Step([&] { UpdateJoinedNicks(); });

  // One sanction per line, however many words or markers it holds.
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
    if (IsCommander() && state_.LineMessage() != state_.LastHandledMessage()) RunRoomCommands();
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

  if (state_.LineMessage() == state_.LastHandledMessage()) return;
  RunDelegateSanctions();
  state_.SetLastHandledMessage(state_.LineMessage());
}

// The program's own post read back is never the user's command, whatever it repeats.
bool RoomBot::IsCommander() {
  const std::wstring& sender = state_.LineSender;
  if (!SameNick(sender, host_.ReadOwnNick()) && !SameNick(sender, host_.ReadDelegateNick())) return false;
  return !EchoesOwnPost();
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
  if (state_.LineMessage() == state_.LastHandledMessage()) return;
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
    state_.SetLastHandledMessage(state_.LineMessage());
  });
}

// A join notice is acted on once, on the tick it first shows as the newest line; the same notice again after
// another line is a new join. The message gate of the chat lines cannot serve here: a join notice has no
// message, so the message the tick sees is the one already handled. A line that could not be read changes
// nothing.
void RoomBot::FollowJoinNotice() {
  const std::wstring& line = state_.CurrentRoomLine;
  newJoinNotice_ = joinNoticeNewest_ && line != lastJoinNotice_;
  if (joinNoticeNewest_)
    lastJoinNotice_ = line;
  else if (!line.empty())
    lastJoinNotice_.clear();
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

void RoomBot::RememberPost(std::wstring_view plainText) { recentPosts_.Remember(plainText); }

// The program's own post read back from the room is no trigger: a reply holding its trigger, or two own
// phrases answering each other, would otherwise be posted on every tick; a welcome or a reply that repeats
// a stranger's words would give him the user's commands.
bool RoomBot::EchoesOwnPost() const { return recentPosts_.Echoes(state_.LineMessage()); }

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
  if (message == state_.LastHandledMessage() || EchoesOwnPost()) return;
  const ReplyPairs& pairs = host_.OthersReplyPairs();
  const std::optional<size_t> row = FindOthersReply(message, pairs.words);
  if (!row || *row >= pairs.answers.size()) return;
  if (HoldsAnyReply(message, pairs.answers)) return;
  if (state_.LineSender.empty() || SameNick(state_.LineSender, host_.ReadOwnNick())) return;
  state_.SetLastHandledMessage(host_.PostOthersReply(*row, state_.LineSender));
}

void RoomBot::ReplyToOwnPhrase() {
  const std::wstring message = state_.LineMessage();
  if (message == state_.LastHandledMessage() || EchoesOwnPost()) return;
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
  if (!SameNick(state_.LineSender, host_.ReadDelegateNick()) || EchoesOwnPost()) return;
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
