#pragma once
// What the sanctions and room commands look for in a message. Comparisons are exact and case-sensitive.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bot {

// Whether an entry of words occurs in message: anywhere (partial), or as a whole word, a word being the
// text between single blanks (or paragraph ends) of the message without its outer blanks ("bad!" is not the word "bad").
bool ContainsForbiddenWord(std::wstring_view message, const std::vector<std::wstring>& words, bool partial);
// Whether message holds one of the link markers.
bool ContainsLinkMarker(std::wstring_view message);

// A sura name and a verse number written together in either order: the digits are the number, every other
// character (blanks too) the name.
struct SuraVerseRequest {
  std::wstring suraName;
  std::wstring verseNumber;
};
SuraVerseRequest SplitSuraVerse(std::wstring_view message);

// The nick of a delegate command ("@red " or "@bou " with every occurrence removed), when message holds it.
std::optional<std::wstring> DelegateCommandNick(std::wstring_view message, std::wstring_view command);

}  // namespace bot
