/*
 * Cuts a room line, or the message already taken from it, at fixed phrases and writes the piece
 * into the caller's string. The sender ends at the first separator and the message starts after
 * the last, so "ali: see: this" gives "ali" and "this".
 */
#include "bot/LineParsers.h"

#include "bot/BotTexts.h"
#include "bot/LineText.h"

namespace bot {

void ParseChatMessage(std::wstring_view line, std::wstring& message) {
  const auto last = line.rfind(kSenderSeparator);
  if (last == std::wstring_view::npos) return;
  // std::size counts the array's closing null, hence the - 1.
  message = RemoveLoneCarriageReturns(TrimLeadingBlanks(line.substr(last + std::size(kSenderSeparator) - 1)));
}

void ParseChatSender(std::wstring_view line, std::wstring& sender) {
  const auto first = line.find(kSenderSeparator);
  if (first == std::wstring_view::npos) return;
  sender = TrimLeadingBlanks(line.substr(0, first));
}

void ParseKeywordArgument(std::wstring_view message, std::wstring_view key, std::wstring& field, bool trim) {
  const auto last = message.rfind(key);
  // A key that ends the message is still found, so field is then overwritten with an empty text.
  if (last == std::wstring_view::npos) return;
  const auto argument = message.substr(last + key.size());
  field = trim ? TrimLeadingBlanks(argument) : std::wstring(argument);
}

bool ParseJoinedNick(std::wstring_view line, std::wstring& joinedNick) {
  const auto first = line.find(kJoinPhrase);
  if (first == std::wstring_view::npos) return false;
  joinedNick = TrimLeadingBlanks(RemoveEvery(line.substr(0, first), kJoinMark));
  return true;
}

}  // namespace bot
