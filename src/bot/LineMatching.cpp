#include "bot/LineMatching.h"

#include <algorithm>

#include "bot/BotTexts.h"
#include "bot/LineText.h"

namespace bot {

namespace {

// A paragraph end parts words as a blank does.
bool HoldsWholeWord(std::wstring_view message, std::wstring_view word) {
  const std::wstring words = TrimBlanks(message);
  std::size_t from = 0;
  for (;;) {
    const auto blank = words.find_first_of(L" \r\n", from);
    const std::wstring_view piece = std::wstring_view(words).substr(from, blank == std::wstring::npos ? blank : blank - from);
    if (TrimBlanks(piece) == word) return true;
    if (blank == std::wstring::npos) return false;
    from = blank + 1;
  }
}

}  // namespace

bool ContainsForbiddenWord(std::wstring_view message, const std::vector<std::wstring>& words, bool partial) {
  // An empty entry would match every message.
  return std::ranges::any_of(words, [&](const std::wstring& word) {
    if (word.empty()) return false;
    return partial ? message.find(word) != std::wstring_view::npos : HoldsWholeWord(message, word);
  });
}

bool ContainsLinkMarker(std::wstring_view message) {
  return std::ranges::any_of(kLinkMarkers, [&](const wchar_t* marker) {
    return message.find(marker) != std::wstring_view::npos;
  });
}

SuraVerseRequest SplitSuraVerse(std::wstring_view message) {
  SuraVerseRequest request;
  for (wchar_t c : message) (c >= L'0' && c <= L'9' ? request.verseNumber : request.suraName) += c;
  return request;
}

std::optional<std::wstring> DelegateCommandNick(std::wstring_view message, std::wstring_view command) {
  if (message.find(command) == std::wstring_view::npos) return std::nullopt;
  return RemoveEvery(message, command);
}

}  // namespace bot
