#pragma once
// A paragraph read as a chat line, the one place that says where its sender ends and what he wrote begins: the
// sender is the text before the paragraph's first ": " (a nick holds no blank, so no ": "), and what he wrote is
// all that follows it, further ": " included.
#include <cstddef>
#include <optional>
#include <string_view>

namespace bridge {

struct ChatLine {
  std::wstring_view sender;  // as the line shows it, blanks around it included
  std::size_t words = 0;     // where what he wrote begins in the paragraph
};

// Nothing when the paragraph holds no ": ".
std::optional<ChatLine> ReadChatLine(std::wstring_view paragraph);

}  // namespace bridge
