#include "bot/RecentPosts.h"

#include <algorithm>

#include "bot/BotTexts.h"
#include "bot/EmoticonCodes.h"
#include "bot/LineText.h"
#include "bridge/richtext/TextCase.h"

namespace bot {

namespace {

constexpr wchar_t kObjectCharacter = L'\uFFFC';  // a picture in a rich edit's text

// The client's own changes to a posted line are left out of the comparison: line ends, blanks around and
// between words, letter case, emoticon codes (shown as pictures, which its single-byte reading gives as "?"),
// and the "?" that stands for a character that reading cannot show.
std::wstring ComparedForm(std::wstring_view text) {
  std::wstring form = WithoutEmoticonCodes(bridge::ToLowerText(text));
  std::erase_if(form, [](wchar_t c) { return c == L'\r' || c == L'\n' || c == L'?' || c == kObjectCharacter; });
  std::wstring collapsed;
  for (wchar_t c : form)
    if (c != L' ' || (!collapsed.empty() && collapsed.back() != L' ')) collapsed += c;
  return TrimBlanks(collapsed);
}

bool IsLineEnd(wchar_t c) { return c == L'\r' || c == L'\n'; }

// Where a message read back from the post can begin: at the post's start (the client puts the sender's ": "
// before it) and after every ": " in it; each runs to the end of its paragraph.
std::vector<std::wstring> MessageStarts(std::wstring_view text) {
  std::vector<std::wstring> starts;
  const std::wstring_view separator = kSenderSeparator;
  std::size_t start = 0;
  while (true) {
    const auto end = std::find_if(text.begin() + start, text.end(), IsLineEnd) - text.begin();
    std::wstring form = ComparedForm(text.substr(start, end - start));
    if (!form.empty()) starts.push_back(std::move(form));
    const auto next = text.find(separator, start);
    if (next == std::wstring_view::npos) break;
    start = next + separator.size();
  }
  return starts;
}

}  // namespace

std::wstring EchoedMessage(std::wstring_view plainText) {
  // The room's newest line is the post's last paragraph.
  std::wstring_view text = plainText;
  while (!text.empty() && IsLineEnd(text.back())) text.remove_suffix(1);
  const auto lineEnd = text.find_last_of(L"\r\n");
  if (lineEnd != std::wstring_view::npos) text.remove_prefix(lineEnd + 1);
  const auto last = text.rfind(kSenderSeparator);
  if (last != std::wstring_view::npos) text.remove_prefix(last + std::size(kSenderSeparator) - 1);
  return ComparedForm(text);
}

void RecentPosts::Remember(std::wstring_view plainText) {
  Post post{EchoedMessage(plainText), MessageStarts(plainText)};
  if (post.whole.empty() && post.starts.empty()) return;
  posts_.push_back(std::move(post));
  if (posts_.size() > kKept) posts_.pop_front();
}

bool RecentPosts::Echoes(std::wstring_view message) const {
  const std::wstring form = ComparedForm(message);
  if (form.empty()) return false;
  // Cut short, the line may end in part of a code, which the client then shows as letters.
  const std::wstring cut = TrimBlanks(WithoutCutCode(form));
  return std::ranges::any_of(posts_, [&](const Post& post) {
    if (post.whole == form) return true;
    return cut.size() >= kShortestCut &&
           std::ranges::any_of(post.starts, [&](const std::wstring& start) { return start.starts_with(cut); });
  });
}

}  // namespace bot
