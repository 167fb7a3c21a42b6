#pragma once
// Where a word stands in a text, letter case ignored, for colouring every occurrence of it.
#include <cstddef>
#include <string_view>
#include <vector>

namespace bridge {

// Start positions (from 0) of every occurrence of word in text, ignoring case. Each search starts one
// character after the previous hit, so overlapping occurrences are all found. An empty word is found nowhere.
std::vector<std::size_t> FindWordOccurrences(std::wstring_view text, std::wstring_view word);

}  // namespace bridge
