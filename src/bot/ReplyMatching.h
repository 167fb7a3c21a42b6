#pragma once
// How the automatic replies find their pair. Comparisons are exact and case-sensitive.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bot {

// The trigger words and their replies, row for row, as the reply lists hold them.
struct ReplyPairs {
  std::vector<std::wstring> words;
  std::vector<std::wstring> answers;
};

// The first row whose word occurs in message; an empty word matches nothing.
std::optional<size_t> FindOthersReply(std::wstring_view message, const std::vector<std::wstring>& words);
// The first row whose phrase is the whole message.
std::optional<size_t> FindOwnReply(std::wstring_view message, const std::vector<std::wstring>& phrases);
// Whether message, without its leading blanks, holds the whole text of a reply: a reply is never answered.
bool HoldsAnyReply(std::wstring_view message, const std::vector<std::wstring>& answers);

}  // namespace bot
