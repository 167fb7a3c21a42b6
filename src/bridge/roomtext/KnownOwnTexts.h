#pragma once
// The user's own messages whose whole text the program knows as it reads the room: the lines he sent from the
// client's input box and the program's own posts, which the client shows as lines of his. Where such a text shows
// whole as a line of his, a message of his ends with it (AppendedMessages.h). Given to each read as data.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bridge {

class KnownOwnTexts {
 public:
  KnownOwnTexts() = default;
  // texts: each as it was handed to the client; they must outlive this. An unknown own nick knows no line of his.
  KnownOwnTexts(std::wstring_view ownNick, std::span<const std::wstring_view> texts);

  // The own nick as nicks are compared; empty when unknown.
  const std::wstring& ownKey() const { return ownKey_; }
  // Whether no text is known (or no own nick).
  bool empty() const { return texts_.empty(); }
  // How many of paragraphs, from their first, show the longest known text that shows whole there (ShownText.h)
  // as a line of the user's; 0 when none does.
  std::size_t ShownAt(std::span<const std::wstring_view> paragraphs) const;

 private:
  std::wstring ownKey_;
  std::vector<std::vector<std::wstring_view>> texts_;  // each text's paragraphs
  std::size_t mostParagraphs_ = 0;
};

}  // namespace bridge
