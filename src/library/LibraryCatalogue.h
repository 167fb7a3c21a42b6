#pragma once
// The eleven entries of the library chooser, in its order: the doubts-and-replies articles, nine books and
// one dictionary, with the tables behind each.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace library {

enum class EntryKind { Articles, Book, Dictionary };

struct LibraryEntry {
  int number;                   // 1-based place in the chooser
  const wchar_t* caption;       // also the entry's identifier
  EntryKind kind;
  const wchar_t* contentsTable;  // the table of contents; none for the articles
  const wchar_t* linkColumn;     // the contents column naming a page: "nu" or "id"
  const wchar_t* pageTable;      // the pages; none for the articles
  std::int64_t pageOffset;       // added to a page number to give its row position
  bool searchedByQuery;          // else scanned with letter folding
};

std::span<const LibraryEntry> Catalogue();
// The entry whose caption equals the text exactly, or none.
const LibraryEntry* EntryByCaption(std::wstring_view caption);

// A book's and the dictionary's tree root: the caption between parentheses.
std::wstring RootText(const LibraryEntry& entry);

}  // namespace library
