/*
 * Looks through reply lists in row order, so an earlier row wins over a later one that would also
 * match. The returned row is an index into the list passed in.
 */
#include "bot/ReplyMatching.h"

#include "bot/LineText.h"

namespace bot {

std::optional<size_t> FindOthersReply(std::wstring_view message, const std::vector<std::wstring>& words) {
  for (size_t row = 0; row < words.size(); ++row)
    if (!words[row].empty() && message.find(words[row]) != std::wstring_view::npos) return row;
  return std::nullopt;
}

std::optional<size_t> FindOwnReply(std::wstring_view message, const std::vector<std::wstring>& phrases) {
  for (size_t row = 0; row < phrases.size(); ++row)
    if (phrases[row] == message) return row;
  return std::nullopt;
}

bool HoldsAnyReply(std::wstring_view message, const std::vector<std::wstring>& answers) {
  const std::wstring trimmed = TrimLeadingBlanks(message);
  for (const std::wstring& answer : answers)
    if (!answer.empty() && trimmed.find(answer) != std::wstring::npos) return true;
  return false;
}

}  // namespace bot
