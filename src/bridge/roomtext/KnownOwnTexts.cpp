#include "bridge/roomtext/KnownOwnTexts.h"

#include "bridge/roomtext/AppendedMessages.h"
#include "bridge/roomtext/ChatLine.h"
#include "bridge/roomtext/NickKey.h"
#include "bridge/roomtext/ShownText.h"

namespace bridge {

KnownOwnTexts::KnownOwnTexts(std::wstring_view ownNick, std::span<const std::wstring_view> texts)
    : ownKey_(NickKey(ownNick)) {
  if (ownKey_.empty()) return;
  for (std::wstring_view text : texts) {
    std::vector<std::wstring_view> paragraphs = SplitParagraphs(text);
    if (!paragraphs.empty()) texts_.push_back(std::move(paragraphs));
  }
}

std::size_t KnownOwnTexts::ShownAt(std::span<const std::wstring_view> paragraphs) const {
  if (texts_.empty() || paragraphs.empty()) return 0;
  const std::optional<ChatLine> line = ReadChatLine(paragraphs[0]);
  if (!line || !HasNickKey(line->sender, ownKey_)) return 0;
  for (const std::vector<std::wstring_view>& text : texts_) {
    if (text.size() > paragraphs.size()) continue;
    bool shows = true;
    for (std::size_t i = 0; shows && i < text.size(); ++i)
      shows = ShowsPost(i == 0 ? paragraphs[0].substr(line->words) : paragraphs[i], text[i], true, false);
    if (shows) return text.size();
  }
  return 0;
}

}  // namespace bridge
