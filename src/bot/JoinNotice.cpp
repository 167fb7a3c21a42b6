#include "bot/JoinNotice.h"

#include "bot/BotTexts.h"
#include "bot/LineText.h"

namespace bot {

bool ParseJoinedNick(std::wstring_view line, std::wstring& joinedNick) {
  // Only the client's own notice: "***", blanks, one nick, the phrase. A chat line always starts with its
  // sender and ": ", so a stranger's message that holds the phrase is no join; neither is a "nick" with
  // blanks in it, which no nick list can show. Only the leading mark is the notice's: a "***" after it
  // belongs to the nick, and dropping it would name another user ("a***b" is not "ab").
  const auto first = line.find(kJoinPhrase);
  if (first == std::wstring_view::npos) return false;
  const std::wstring head = TrimLeadingBlanks(line.substr(0, first));
  const std::wstring_view mark = kJoinMark;
  if (!head.starts_with(mark) || head.size() == mark.size() || head[mark.size()] != L' ') return false;
  std::wstring nick = TrimLeadingBlanks(std::wstring_view(head).substr(mark.size()));
  if (nick.empty() || nick.find_first_of(L" \r\n") != std::wstring::npos) return false;
  joinedNick = std::move(nick);
  return true;
}

}  // namespace bot
