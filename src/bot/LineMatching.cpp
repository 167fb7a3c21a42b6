/*
 * Answers what a message contains: a forbidden word, a link marker, a sura with its verse, or a
 * delegate's nick. The functions share no state and each scans the text it is handed. The
 * whole-word check alone first splits the message into a set.
 */
#include "bot/LineMatching.h"

#include <algorithm>
#include <unordered_set>

#include "bot/BotTexts.h"
#include "bot/LineText.h"

namespace bot {

namespace {

// The message's words, read once: the text between blanks or paragraph ends.
std::unordered_set<std::wstring_view> WordsOf(std::wstring_view message) {
  // The set holds views into message, so it is valid only while that text lives.
  std::unordered_set<std::wstring_view> words;
  std::size_t from = 0;
  for (;;) {
    const auto end = message.find_first_of(L" \r\n", from);
    const std::wstring_view word = message.substr(from, end == std::wstring_view::npos ? end : end - from);
    if (!word.empty()) words.insert(word);
    if (end == std::wstring_view::npos) return words;
    from = end + 1;
  }
}

}  // namespace

bool ContainsForbiddenWord(std::wstring_view message, const std::vector<std::wstring>& words, bool partial) {
  // An empty entry would match every message.
  if (partial)
    return std::ranges::any_of(words, [&](const std::wstring& word) {
      return !word.empty() && message.find(word) != std::wstring_view::npos;
    });
  const std::unordered_set<std::wstring_view> present = WordsOf(message);
  // An entry holding a blank, such as "bad word", never matches here, since the message is split
  // at blanks.
  return std::ranges::any_of(words, [&](const std::wstring& word) { return present.contains(word); });
}

bool ContainsLinkMarker(std::wstring_view message) {
  return std::ranges::any_of(kLinkMarkers, [&](const wchar_t* marker) {
    return message.find(marker) != std::wstring_view::npos;
  });
}

SuraVerseRequest SplitSuraVerse(std::wstring_view message) {
  SuraVerseRequest request;
  // "kahf 10" gives the name "kahf ", its blank kept, and the number "10".
  for (wchar_t c : message) (c >= L'0' && c <= L'9' ? request.verseNumber : request.suraName) += c;
  return request;
}

std::optional<std::wstring> DelegateCommandNick(std::wstring_view message, std::wstring_view command) {
  if (message.find(command) == std::wstring_view::npos) return std::nullopt;
  // A message that is just the command gives an empty nick, not nullopt.
  return RemoveEvery(message, command);
}

}  // namespace bot
