#pragma once
// The index mode's scan of the hadith tree's nodes in the order they were added (1-based indexes).
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace hadith {

struct IndexHit {
  int index = 0;
  bool colourRed = false;  // a hit after the selection turns red; a hit found by wrapping around does not
  bool operator==(const IndexHit&) const = default;
};

// Looks for the first node after the selected one (0: none) whose text holds the word as a wildcard pattern
// ("*", "?", "#", "[...]", "[!...]"; Latin letters without regard to case), then from the first node up to and
// including the selected one. A word that is no valid pattern finds nothing.
std::optional<IndexHit> ScanTreeIndex(int nodeCount, int selected, std::wstring_view word,
                                      const std::function<std::wstring(int index)>& textAt);

}  // namespace hadith
