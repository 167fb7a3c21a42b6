#include "bridge/roomtext/JoinNotice.h"

#include "bridge/roomtext/ClientLineForms.h"

namespace bridge {

namespace {

std::wstring_view WithoutLeadingBlanks(std::wstring_view text) {
  const auto first = text.find_first_not_of(L' ');
  return first == std::wstring_view::npos ? std::wstring_view() : text.substr(first);
}

}  // namespace

std::wstring JoinedNickOf(std::wstring_view line) {
  // Only the client's own notice: "***", blanks, one nick, the phrase. A chat line always starts with its
  // sender and ": ", so a stranger's message that holds the phrase is no join; neither is a "nick" with
  // blanks in it, which no nick list can show. Only the leading mark is the notice's: a "***" after it
  // belongs to the nick, and dropping it would name another user ("a***b" is not "ab").
  const auto first = line.find(kJoinPhrase);
  if (first == std::wstring_view::npos) return {};
  const std::wstring_view head = WithoutLeadingBlanks(line.substr(0, first));
  const std::wstring_view mark = kNoticeMark;
  if (!head.starts_with(mark) || head.size() == mark.size() || head[mark.size()] != L' ') return {};
  const std::wstring_view nick = WithoutLeadingBlanks(head.substr(mark.size()));
  if (nick.empty() || nick.find_first_of(L" \r\n") != std::wstring_view::npos) return {};
  return std::wstring(nick);
}

}  // namespace bridge
