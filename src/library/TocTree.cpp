/*
 * Places headings in one pass, one slot per level holding the key of the latest heading read
 * there, so that a row's parent is found in the slot above its own.
 */
#include "library/TocTree.h"

#include <unordered_set>

namespace library {

TocLoad LoadToc(const std::vector<TocRow>& rows, std::int64_t maxLevel, bool skipping, const std::wstring& rootKey) {
  TocLoad load;
  if (maxLevel < 0) return load;
  std::vector<std::wstring> slots(static_cast<std::size_t>(maxLevel) + 1);
  slots[0] = rootKey;
  std::unordered_set<std::wstring> inTree{rootKey};
  std::int64_t lastLevel = 0;
  std::int64_t n = 0;
  for (const TocRow& row : rows) {
    ++n;
    // Left-out rows use up a number too: levels 1, 3, 2 in a skipping load give G1 and G3.
    std::wstring key = L"G" + std::to_wstring(n);
    std::optional<std::int64_t> level = row.level;
    if (!level && skipping) level = lastLevel;
    if (!level || *level < 1 || *level > maxLevel) {
      if (!skipping) return load.complete = false, load;
      continue;
    }
    lastLevel = *level;
    const std::wstring& parent = slots[static_cast<std::size_t>(*level - 1)];
    if (parent.empty() || !inTree.count(parent)) {
      if (!skipping) return load.complete = false, load;
      // The key stays out of inTree, so a heading below finds it in the slot yet is refused as
      // well.
      slots[static_cast<std::size_t>(*level)] = key;
      continue;
    }
    load.nodes.push_back({key, parent, row.title});
    inTree.insert(key);
    slots[static_cast<std::size_t>(*level)] = key;
  }
  return load;
}

}  // namespace library
