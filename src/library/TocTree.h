#pragma once
// Turns a flat table of contents (one row per heading with its level, in book order) into tree nodes: each
// heading hangs under the latest heading one level up read before it, a level-1 heading under the root.
// Heading keys are "G" followed by the row's 1-based position in the load.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace library {

struct TocRow {
  std::optional<std::int64_t> level;  // nothing when lvl is Null or no number
  std::wstring title;
};

struct TocNode {
  std::wstring key, parentKey, text;
  bool operator==(const TocNode&) const = default;
};

struct TocLoad {
  std::vector<TocNode> nodes;
  bool complete = true;  // false when a heading that could not be placed ended the load
};

// maxLevel is the table's highest level. A strict load ends at the first heading it cannot place (a level that
// is missing, below 1 or above maxLevel, or no heading one level up before it). A skipping load (entry 6)
// takes a missing level as the level read last, leaves out a level below 1 (taking no slot), and leaves out a
// heading whose parent is missing while its key still becomes the latest of its level, so that the headings
// below it are left out too.
TocLoad LoadToc(const std::vector<TocRow>& rows, std::int64_t maxLevel, bool skipping,
                const std::wstring& rootKey = L"Main");

}  // namespace library
