#include "bot/RecentPosts.h"

#include <algorithm>

#include "bot/BotTexts.h"
#include "bot/LineText.h"
#include "bridge/richtext/TextCase.h"

namespace bot {

namespace {

// The client's own changes to a posted line are left out of the comparison: line ends, outer blanks, letter
// case, and the "?" that stands for a character its single-byte reading cannot show.
std::wstring ComparedForm(std::wstring_view text) {
  std::wstring form = bridge::ToLowerText(text);
  std::erase_if(form, [](wchar_t c) { return c == L'\r' || c == L'\n' || c == L'?'; });
  return TrimBlanks(form);
}

}  // namespace

std::wstring EchoedMessage(std::wstring_view plainText) {
  // The room's newest line is the post's last paragraph.
  std::wstring_view text = plainText;
  while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n')) text.remove_suffix(1);
  const auto lineEnd = text.find_last_of(L"\r\n");
  if (lineEnd != std::wstring_view::npos) text.remove_prefix(lineEnd + 1);
  const auto last = text.rfind(kSenderSeparator);
  if (last != std::wstring_view::npos) text.remove_prefix(last + std::size(kSenderSeparator) - 1);
  return ComparedForm(text);
}

void RecentPosts::Remember(std::wstring_view plainText) {
  std::wstring message = EchoedMessage(plainText);
  if (message.empty()) return;
  messages_.push_back(std::move(message));
  if (messages_.size() > kKept) messages_.pop_front();
}

bool RecentPosts::Echoes(std::wstring_view message) const {
  const std::wstring form = ComparedForm(message);
  return !form.empty() && std::ranges::find(messages_, form) != messages_.end();
}

}  // namespace bot
