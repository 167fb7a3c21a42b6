#pragma once
// A Bible reference typed in the room: a book's short name (or its beginning), a chapter and a verse number,
// separated by single blanks; words after the verse number are ignored.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bible/BibleData.h"

namespace bible {

struct ReferenceWords {
  std::wstring book, chapter, verse;
  bool operator==(const ReferenceWords&) const = default;
};

// The three words of a message that can be a reference: at least three words (split at every single blank,
// after the blanks at both ends are dropped), a non-empty first word, and chapter and verse of one to three
// ASCII digits. Anything else is ordinary chat: none.
std::optional<ReferenceWords> ParseReference(std::wstring_view message);

// The first short name, from the top, that begins with word, letter case ignored; -1 for none or an empty word.
int FindBibleBook(const std::vector<std::wstring>& shortNames, std::wstring_view word);

struct FoundReference {
  int bookIndex = -1;  // the row of the book in shortNames
  VerseRow row;        // its book cell is the book's short name as listed
};

// The verse a room message asks for, with its text from column: none unless the message is a reference, its
// book word begins a listed short name and that book has the verse.
std::optional<FoundReference> ResolveReference(BibleData& data, const std::vector<std::wstring>& shortNames,
                                               const std::vector<std::wstring>& bookNumbers, std::wstring_view message,
                                               std::optional<std::wstring_view> column);

}  // namespace bible
