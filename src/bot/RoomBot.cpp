#include "bot/RoomBot.h"

#include <utility>

#include "bot/BotTexts.h"
#include "bot/LineMatching.h"
#include "bot/LineParsers.h"
#include "bot/LineText.h"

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
  Step([&] { joinNoticeNewest_ = ParseJoinedNick(state_.CurrentRoomLine, state_.JoinedNick); });
  if (!whisper) Step([&] { ParseChatSender(state_.CurrentRoomLine, state_.LineSender); });
  keyword(kRmKey, a.RmCommandArgument, true);
  Step([&] { host_.CountRoomUsers(); });
}

void RoomBot::ReadWhisper() {
  Step([&] {
    state_.CurrentRoomLine = host_.CaptureWhisperMessageLine();
    state_.WhisperHeaderLine = host_.CaptureWhisperHeaderLine();
  });
  Step([&] { ParseChatSender(state_.WhisperHeaderLine, state_.LineSender); });
  state_.SetLineMessage(RemoveLoneCarriageReturns(TrimLeadingBlanks(state_.CurrentRoomLine)));
  Parse(true);
  state_.SetTrimmedRoomLine(L"");
}

void RoomBot::UpdateJoinedNicks() {
  if (state_.JoinedNick.empty() || ListHolds(joinedNicks_, state_.JoinedNick)) return;
  joinedNicks_.push_back(state_.JoinedNick);
  host_.AppendJoinedNick(state_.JoinedNick);
}

void RoomBot::RoomBotTick() {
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
    if (host_.Switches().LinkSanctionEnabled && state_.LineSender != host_.ReadOwnNick()) flow = CheckLinks();
  });
  if (flow == Flow::EndTick) return;
  Step([&] {
    if (host_.Switches().AutoSanctionEnabled) AutoKickJoined();
  });
  Step([&] {
    if (host_.Switches().AutoSanctionEnabled) AutoDotJoined();
  });
  Step([&] {
    if (IsCommander() && state_.LineMessage() != state_.LastHandledMessage()) RunRoomCommands();
  });

  if (state_.LineMessage() == state_.LastHandledMessage()) return;
  RunDelegateSanctions();
  state_.SetLastHandledMessage(state_.LineMessage());
}

bool RoomBot::IsCommander() {
  const std::wstring& sender = state_.LineSender;
  if (sender.empty()) return false;
  return sender == host_.ReadOwnNick() || sender == host_.ReadDelegateNick();
}

RoomBot::Flow RoomBot::CheckLinks() {
  if (!ContainsLinkMarker(state_.LineMessage())) return Flow::Continue;
  // A friend's link ends the tick without marking the message handled.
  if (ListHolds(host_.Lists().FriendNicks, state_.LineSender)) return Flow::EndTick;
  ApplySanction();
  return Flow::Continue;
}

void RoomBot::SanctionSender() {
  if (ListHolds(host_.Lists().FriendNicks, state_.LineSender)) return;
  ApplySanction();
}

void RoomBot::ApplySanction() {
  if (state_.LineMessage() == state_.LastHandledMessage()) return;
  if (state_.LineSender != host_.ReadOwnNick()) {
    // A sender who is not a row of the room's nick list gets no command: it would reach whoever the
    // client has selected.
    Step([&] {
      if (!host_.SelectRoomNick(TrimBlanks(state_.LineSender))) return;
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

// A join notice is acted on once, on the tick it first shows as the newest line. The message gate of
// the chat lines cannot serve here: a join notice has no message, so the message the tick sees is the one
// already handled.
void RoomBot::SanctionJoiner(const std::vector<std::wstring>& listed, void (RoomBotHost::*command)()) {
  if (!joinNoticeNewest_ || state_.CurrentRoomLine == lastJoinNoticeActedOn_) return;
  if (!ListHolds(listed, state_.JoinedNick)) return;
  lastJoinNoticeActedOn_ = state_.CurrentRoomLine;
  if (host_.SelectRoomNick(TrimBlanks(state_.JoinedNick))) (host_.*command)();
}

void RoomBot::AutoKickJoined() { SanctionJoiner(host_.Lists().AutoKickNicks, &RoomBotHost::KickNick); }

void RoomBot::AutoDotJoined() { SanctionJoiner(host_.Lists().AutoDotNicks, &RoomBotHost::RedDotNick); }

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
  const std::wstring delegate = host_.ReadDelegateNick();
  if (delegate.empty() || state_.LineSender != delegate) return;
  auto act = [&](bool allowed, const wchar_t* command, void (RoomBotHost::*operation)()) {
    Step([&] {
      if (!allowed) return;
      const auto nick = DelegateCommandNick(state_.LineMessage(), command);
      if (!nick) return;
      host_.SetTargetNick(*nick);
      if (host_.SelectRoomNick(TrimBlanks(*nick))) (host_.*operation)();
    });
  };
  const BotSwitches switches = host_.Switches();
  act(switches.DelegateMayRedDot, kDelegateRedDotCommand, &RoomBotHost::RedDotNick);
  act(switches.DelegateMayKick, kDelegateKickCommand, &RoomBotHost::KickNick);
}

}  // namespace bot
