#include "hadith/search/FirstContaining.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <unordered_map>

namespace hadith {
namespace {

// Needles are found by an anchor: a window of their middle, at most this long. A haystack window with the same
// hash is checked by comparing the whole needle around it.
constexpr size_t kLongestAnchor = 24;
constexpr std::uint64_t kBase = 1000003;

struct Anchored {
  int needle;
  size_t offset;  // of the anchor in the needle
};

std::uint64_t Power(size_t exponent) {
  std::uint64_t power = 1;
  for (size_t i = 0; i < exponent; ++i) power *= kBase;
  return power;
}

std::uint64_t Hash(const std::wstring& text, size_t from, size_t length) {
  std::uint64_t hash = 0;
  for (size_t i = from; i < from + length; ++i) hash = hash * kBase + static_cast<std::uint64_t>(text[i]);
  return hash;
}

// Hashes of the anchors, 2^20 bits: a haystack window whose bit is clear holds no anchor.
constexpr std::uint64_t kSeenMask = (1 << 20) - 1;

// Every needle whose anchor has this length, searched in one rolling pass per haystack. The pass runs over
// megabytes of text, so it reads the characters and the bits directly.
void FindAnchored(size_t length, const std::vector<Anchored>& anchored, const std::vector<std::wstring>& needles,
                  const std::vector<std::wstring>& haystacks, std::vector<int>& found) {
  std::unordered_map<std::uint64_t, std::vector<Anchored>> byHash;
  std::vector<std::uint64_t> seen((kSeenMask + 1) / 64);
  for (const Anchored& a : anchored) {
    const std::uint64_t hash = Hash(needles[a.needle], a.offset, length);
    byHash[hash].push_back(a);
    seen[(hash & kSeenMask) >> 6] |= std::uint64_t{1} << (hash & 63);
  }
  const std::uint64_t* bits = seen.data();
  size_t open = anchored.size();
  const std::uint64_t leading = Power(length - 1);
  for (size_t h = 0; h < haystacks.size() && open > 0; ++h) {
    const std::wstring& hay = haystacks[h];
    const size_t size = hay.size();
    if (size < length) continue;
    const wchar_t* text = hay.data();
    std::uint64_t hash = Hash(hay, 0, length);
    for (size_t p = 0;; ++p) {
      if ((bits[(hash & kSeenMask) >> 6] >> (hash & 63)) & 1) {
        auto bucket = byHash.find(hash);
        if (bucket != byHash.end())
          for (const Anchored& a : bucket->second) {
            const std::wstring& needle = needles[a.needle];
            if (found[a.needle] >= 0 || p < a.offset || p - a.offset + needle.size() > size) continue;
            if (hay.compare(p - a.offset, needle.size(), needle) != 0) continue;
            found[a.needle] = static_cast<int>(h);
            --open;
          }
      }
      if (p + length >= size) break;
      hash = (hash - static_cast<std::uint64_t>(text[p]) * leading) * kBase +
             static_cast<std::uint64_t>(text[p + length]);
    }
  }
}

}  // namespace

std::vector<int> FirstContaining(const std::vector<std::wstring>& needles,
                                 const std::vector<std::wstring>& haystacks) {
  std::vector<int> found(needles.size(), -1);
  std::map<size_t, std::vector<Anchored>> byLength;
  for (size_t i = 0; i < needles.size(); ++i) {
    const size_t length = std::min(needles[i].size(), kLongestAnchor);
    if (length == 0) {
      if (!haystacks.empty()) found[i] = 0;
      continue;
    }
    byLength[length].push_back({static_cast<int>(i), (needles[i].size() - length) / 2});
  }
  for (const auto& [length, anchored] : byLength) FindAnchored(length, anchored, needles, haystacks, found);
  return found;
}

}  // namespace hadith
