/*
 * Searches lower-cased copies of both strings; as folding keeps lengths, a hit's index also holds
 * in the original text.
 */
#include "bridge/richtext/WordSearch.h"

#include <string>

#include "bridge/richtext/TextCase.h"

namespace bridge {

std::vector<std::size_t> FindWordOccurrences(std::wstring_view text, std::wstring_view word) {
  std::vector<std::size_t> hits;
  if (word.empty()) return hits;
  const std::wstring lowerText = ToLowerText(text);
  const std::wstring lowerWord = ToLowerText(word);
  // "aa" in "aaa" gives 0 and 1.
  for (std::size_t at = lowerText.find(lowerWord); at != std::wstring::npos; at = lowerText.find(lowerWord, at + 1))
    hits.push_back(at);
  return hits;
}

}  // namespace bridge
