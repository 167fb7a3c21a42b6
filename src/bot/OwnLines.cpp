/*
 * Recognises the user's own lines and takes multi-paragraph messages apart by their line ends.
 * Both paragraph functions treat CR LF as one end and a lone CR or LF as an end too, so their
 * counts agree.
 */
#include "bot/OwnLines.h"

#include "bot/BotTexts.h"
#include "bot/NickComparison.h"

namespace bot {

namespace {

bool IsLineEnd(wchar_t c) { return c == L'\r' || c == L'\n'; }

std::wstring_view WithoutTrailingLineEnds(std::wstring_view text) {
  while (!text.empty() && IsLineEnd(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

bool IsOwnLine(std::wstring_view paragraph, std::wstring_view ownNick) {
  const auto separator = paragraph.find(kSenderSeparator);
  return separator != std::wstring_view::npos && SameNick(paragraph.substr(0, separator), ownNick);
}

std::wstring BodyOf(std::span<const std::wstring_view> paragraphs, std::size_t count) {
  std::wstring body;
  // Stops at the shorter of count and the paragraphs given, so a count too large is harmless.
  for (std::size_t i = 0; i < count && i < paragraphs.size(); ++i) {
    std::wstring_view paragraph = paragraphs[i];
    if (i == 0) {
      const auto separator = paragraph.find(kSenderSeparator);
      paragraph.remove_prefix(separator == std::wstring_view::npos ? 0 : separator + std::size(kSenderSeparator) - 1);
    } else {
      body += L"\r\n";
    }
    body += paragraph;
  }
  return body;
}

std::size_t ParagraphCount(std::wstring_view text) {
  text = WithoutTrailingLineEnds(text);
  // Counting starts at one, so an empty text has one paragraph; "a\n\nb" has three, the middle one
  // empty.
  std::size_t count = 1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!IsLineEnd(text[i])) continue;
    if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') ++i;
    ++count;
  }
  return count;
}

std::wstring_view FirstParagraphs(std::wstring_view text, std::size_t count) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!IsLineEnd(text[i])) continue;
    // count must be at least 1. With 2, "a\r\nb\r\nc" gives "a\r\nb"; a text with fewer ends comes
    // back entire.
    if (--count == 0) return text.substr(0, i);
    if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') ++i;
  }
  return text;
}

}  // namespace bot
