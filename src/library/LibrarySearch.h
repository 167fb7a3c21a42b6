#pragma once
// The whole-entry search of the library: the rows of the chosen entry that hold a word.
// Query entries (the articles, books 2 and 5, the dictionary) match the word with the database's "like",
// its "%" and "_" kept as wildcards; the other books compare the folded word (ReplaceString) with each page's
// folded text, literally. Both go through the trigram indexes when the database has them and give the same
// rows, in table order, as the plain reading of the table.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "db/Connection.h"
#include "library/LibraryCatalogue.h"

namespace library {

struct SearchHit {
  std::int64_t id = 0;  // the article's or the page row's id
  std::wstring line;    // what the hit list shows: the article's title or the page id
  bool operator==(const SearchHit&) const = default;
};

// Called between slices of a long scan; false ends the search (a newer one superseded it).
using SearchYield = std::function<bool()>;

// Nothing when the search could not run or was superseded.
std::optional<std::vector<SearchHit>> SearchEntry(db::Connection& connection, const LibraryEntry& entry,
                                                  std::wstring_view word, const SearchYield& yield = {});

// The folded comparison by reading every page of a scanned book (used when its folded index is missing).
std::optional<std::vector<SearchHit>> ScanPages(db::Connection& connection, const std::wstring& pageTable,
                                                std::wstring_view word, const SearchYield& yield = {});
// The same through the book's folded text table and its trigram index; nothing when the book has none.
std::optional<std::vector<SearchHit>> IndexedPages(db::Connection& connection, const std::wstring& pageTable,
                                                   std::wstring_view word);

}  // namespace library
