/*
 * Finds the next tree node whose text matches a word, wrapping the word in "*" so it may stand
 * anywhere, and walking round from the selected node.
 */
#include "hadith/search/IndexScan.h"

#include <algorithm>

#include "library/WildcardMatch.h"

namespace hadith {

std::optional<IndexHit> ScanTreeIndex(int nodeCount, int selected, std::wstring_view word,
                                      const std::function<std::wstring(int index)>& textAt) {
  const std::wstring pattern = L"*" + library::UpperLatin(word) + L"*";
  if (!library::WildcardPatternValid(pattern)) return std::nullopt;
  auto matches = [&](int index) { return library::WildcardMatch(library::UpperLatin(textAt(index)), pattern); };
  const int start = selected > 0 ? selected + 1 : 1;
  for (int i = start; i <= nodeCount; ++i)
    if (matches(i)) return IndexHit{i, true};
  // With 3 of 5 selected the loops try 4 and 5, then 1 to 4; with 5 selected start is 6, which min
  // cuts to 5.
  for (int i = 1; i <= std::min(start, nodeCount); ++i)
    if (matches(i)) return IndexHit{i, false};
  return std::nullopt;
}

}  // namespace hadith
