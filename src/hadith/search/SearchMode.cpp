/*
 * Translates the mode chooser's text into a SearchMode by exact comparison; an empty or unknown
 * text gives None.
 */
#include "hadith/search/SearchMode.h"

#include "hadith/HadithTexts.h"

namespace hadith {

SearchMode SearchModeOf(std::wstring_view entry) {
  if (entry == kHighlightMode) return SearchMode::Highlight;
  if (entry == kIndexMode) return SearchMode::Index;
  if (entry == kGradedBooksTitle) return SearchMode::Graded;
  if (entry == kNineBooksMode) return SearchMode::NineBooks;
  return SearchMode::None;
}

}  // namespace hadith
