/*
 * Turns a chat message into one verse row in three stages: the message is cut into words, the book
 * word is matched to a position in the short names, and that position picks the book number for
 * the database look-up. A stage that finds nothing ends the whole with none, so ordinary chat
 * causes no query.
 */
#include "bible/BibleReference.h"

#include <cwctype>

namespace bible {

namespace {

// Drops U+0020 alone: a tab or line break stays part of its word. The result is a view into text
// and lives no longer than it.
std::wstring_view TrimBlanks(std::wstring_view text) {
  const auto first = text.find_first_not_of(L' ');
  if (first == std::wstring_view::npos) return {};
  return text.substr(first, text.find_last_not_of(L' ') - first + 1);
}

// Digits outside ASCII fail, while "000" passes and is left to the verse look-up.
bool IsShortNumber(std::wstring_view word) {
  if (word.empty() || word.size() > 3) return false;
  for (wchar_t c : word)
    if (c < L'0' || c > L'9') return false;
  return true;
}

}  // namespace

std::optional<ReferenceWords> ParseReference(std::wstring_view message) {
  std::vector<std::wstring_view> words;
  std::wstring_view rest = TrimBlanks(message);
  // Two blanks in a row make an empty word: "Gn  1 3" gives "Gn", "" and "1", which the digit
  // check below rejects. Whatever follows the third word is left unread.
  while (words.size() < 3 && !rest.empty()) {
    const auto blank = rest.find(L' ');
    words.push_back(rest.substr(0, blank));
    rest = blank == std::wstring_view::npos ? std::wstring_view() : rest.substr(blank + 1);
  }
  if (words.size() < 3 || words[0].empty() || !IsShortNumber(words[1]) || !IsShortNumber(words[2]))
    return std::nullopt;
  return ReferenceWords{std::wstring(words[0]), std::wstring(words[1]), std::wstring(words[2])};
}

// List order settles a tie: with "Gn" before "Ga", the word "g" gives 0.
int FindBibleBook(const std::vector<std::wstring>& shortNames, std::wstring_view word) {
  if (word.empty()) return -1;
  for (size_t i = 0; i < shortNames.size(); ++i) {
    const std::wstring& name = shortNames[i];
    if (name.size() < word.size()) continue;
    bool begins = true;
    for (size_t k = 0; k < word.size() && begins; ++k)
      begins = std::towlower(static_cast<wint_t>(name[k])) == std::towlower(static_cast<wint_t>(word[k]));
    if (begins) return static_cast<int>(i);
  }
  return -1;
}

std::optional<FoundReference> ResolveReference(BibleData& data, const std::vector<std::wstring>& shortNames,
                                               const std::vector<std::wstring>& bookNumbers, std::wstring_view message,
                                               std::optional<std::wstring_view> column) {
  const auto words = ParseReference(message);
  if (!words) return std::nullopt;
  const int book = FindBibleBook(shortNames, words->book);
  // The two lists are parallel, so a name without a number at the same position counts as not
  // found.
  if (book < 0 || static_cast<size_t>(book) >= bookNumbers.size()) return std::nullopt;
  auto verses = data.OneVerse(bookNumbers[static_cast<size_t>(book)], shortNames[static_cast<size_t>(book)],
                              words->chapter, words->verse, column);
  if (verses.empty()) return std::nullopt;
  return FoundReference{book, verses.front()};
}

}  // namespace bible
