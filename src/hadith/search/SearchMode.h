#pragma once
// What a search does, by the entry the mode chooser shows.
#include <string_view>

namespace hadith {

enum class SearchMode { Graded, NineBooks, Index, Highlight, None };

SearchMode SearchModeOf(std::wstring_view entry);

}  // namespace hadith
