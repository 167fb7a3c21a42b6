/*
 * Finds the user's known texts at the head of a run of paragraphs: the constructor splits each
 * text once, and ShownAt matches the splits against a chat line of his and what follows it.
 */
#include "bridge/roomtext/KnownOwnTexts.h"

#include <algorithm>

#include "bridge/roomtext/AppendedMessages.h"
#include "bridge/roomtext/ChatLine.h"
#include "bridge/roomtext/NickKey.h"
#include "bridge/roomtext/ShownText.h"

namespace bridge {

KnownOwnTexts::KnownOwnTexts(std::wstring_view ownNick, std::span<const std::wstring_view> texts)
    : ownKey_(NickKey(ownNick)) {
  // Without a key no text is kept, so empty() holds and ShownAt gives 0.
  if (ownKey_.empty()) return;
  for (std::wstring_view text : texts) {
    std::vector<std::wstring_view> paragraphs = SplitParagraphs(text);
    if (paragraphs.empty()) continue;
    mostParagraphs_ = std::max(mostParagraphs_, paragraphs.size());
    texts_.push_back(std::move(paragraphs));
  }
}

std::size_t KnownOwnTexts::ShownAt(std::span<const std::wstring_view> paragraphs) const {
  if (texts_.empty() || paragraphs.empty()) return 0;
  const std::optional<ChatLine> line = ReadChatLine(paragraphs[0]);
  if (!line || !HasNickKey(line->sender, ownKey_)) return 0;
  // No known text has more than mostParagraphs_ paragraphs, so a very long message costs no larger
  // copy.
  std::vector<std::wstring_view> shown(paragraphs.begin(),
                                      paragraphs.begin() + std::min(paragraphs.size(), mostParagraphs_));
  // The known texts carry no sender, so his nick is cut off before comparing.
  shown[0] = shown[0].substr(line->words);
  // The longest first: a text may begin with the whole of a shorter one.
  std::size_t longest = 0;
  for (const std::vector<std::wstring_view>& text : texts_)
    if (text.size() > longest && ShowsWhole(shown, text)) longest = text.size();
  return longest;
}

}  // namespace bridge
