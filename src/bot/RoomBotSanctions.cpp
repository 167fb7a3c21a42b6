// The room bot's sanctions: of a message's sender for a forbidden word or a link, and of a listed joiner.
#include <algorithm>

#include "bot/LineMatching.h"
#include "bot/NickComparison.h"
#include "bot/RoomBot.h"
#include "bot/SurelySaid.h"
#include "bot/TickStep.h"

namespace bot {

// One sanction per message, however many words or markers it holds, read in all the text its sender surely
// wrote. A friend is spared the forbidden words; a friend's link ends the tick. The user's own messages are never
// sanctioned: no command reaches his nick, and a clear text posted for his message, or his message marked handled,
// would swallow his request.
RoomBot::Flow RoomBot::SanctionMessage(ActedMessage& acted) {
  const std::optional<SurelySaid> said = WhatTheSenderSurelySaid(acted.message);
  if (!said || acted.message.byUser) return Flow::Continue;
  const BotSwitches switches = host_.Switches();
  const BotListsView lists = host_.Lists();
  const bool friendly = ListHoldsNick(lists.FriendNicks, said->sender);
  const bool link = switches.LinkSanctionEnabled && ContainsLinkMarker(said->text);
  if (link && friendly) return Flow::EndTick;
  const bool forbidden = switches.ForbiddenWordSanction && !friendly &&
                         ContainsForbiddenWord(said->text, lists.ForbiddenWords, switches.ForbiddenPartialMatch);
  if (link || forbidden) ApplySanction(said->sender, acted);
  return Flow::Continue;
}

void RoomBot::ApplySanction(const std::wstring& sender, ActedMessage& acted) {
  if (acted.handled) return;
  // A sender who is not a row of the room's nick list gets no command: it would reach whoever the client has
  // selected.
  Step([&] {
    if (!host_.SelectRoomNick(sender)) return;
    if (host_.Switches().SanctionByKick)
      host_.KickNick();
    else
      host_.RedDotNick();
  });
  // The clear text goes once for all the sanctions of a tick, later when the pace has no post free
  // (AutomaticPostPace.h): each message it follows is handled all the same.
  Step([&] {
    if (!host_.Switches().ClearTextAfterKick) return;
    if (pace_.TakeClearText(host_.NowSeconds())) Step([&] { host_.PostClearText(); });
    MarkHandled(acted);
  });
}

// A listed joiner is sanctioned once per join notice. The client may show the notice before its nick list
// holds the nick, and a nick that is no row of the list gets no command (it would reach whoever the client
// has selected), so the sanction is tried again on the next ticks, a bounded number of times; a nick whose
// sanction is tried again already is not tried twice, however often it joins meanwhile.
void RoomBot::SanctionJoiner(const std::wstring& nick, const std::vector<std::wstring>& listed,
                             void (RoomBotHost::*command)()) {
  if (!ListHoldsNick(listed, nick)) return;
  if (host_.SelectRoomNick(nick)) {
    (host_.*command)();
    return;
  }
  const bool pending = std::ranges::any_of(pendingJoinSanctions_, [&](const PendingJoinSanction& p) {
    return p.command == command && SameNick(p.nick, nick);
  });
  if (!pending) pendingJoinSanctions_.push_back({nick, command, kJoinSanctionTicks});
}

void RoomBot::RetryJoinSanctions(void (RoomBotHost::*command)()) {
  // Taken out first: the command lets window events run, and a tick's message may add to them meanwhile.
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

}  // namespace bot
