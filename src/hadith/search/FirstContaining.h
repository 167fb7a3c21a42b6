#pragma once
// For many texts at once, the first of a list of longer texts that holds each of them whole, taken literally:
// one pass over the long texts instead of one scan of them per text.
#include <string>
#include <vector>

namespace hadith {

// For each needle, the index of the first haystack that contains it, or -1. An empty needle is in every haystack.
std::vector<int> FirstContaining(const std::vector<std::wstring>& needles,
                                 const std::vector<std::wstring>& haystacks);

}  // namespace hadith
