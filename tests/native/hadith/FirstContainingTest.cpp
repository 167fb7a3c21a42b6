/*
 * Checks a search that gives, for each needle, the index of the first haystack containing it, or
 * -1. Fixed cases pin the edge rules, then random texts compare the search with a plain scan
 * written here as the reference.
 */
#include "hadith/search/FirstContaining.h"

#include <gtest/gtest.h>

#include <random>

namespace hadith {
namespace {

// The reference scans haystacks in order and stops at the first hit. An empty needle is found in
// the first haystack, because find returns 0 for it, but gives -1 when there are no haystacks.
std::vector<int> OneScanEach(const std::vector<std::wstring>& needles, const std::vector<std::wstring>& haystacks) {
  std::vector<int> found;
  for (const auto& needle : needles) {
    int first = -1;
    for (size_t h = 0; h < haystacks.size() && first < 0; ++h)
      if (haystacks[h].find(needle) != std::wstring::npos) first = static_cast<int>(h);
    found.push_back(first);
  }
  return found;
}

// Matching is literal and case-sensitive: "%_'" is found in haystack 2, "ABC" nowhere. The first
// needle is in haystacks 0 and 3, and the lower index wins.
TEST(FirstContaining, FindsTheFirstHaystackHoldingEachNeedleWhole) {
  const std::vector<std::wstring> haystacks = {L"حدثنا فلان عن فلان قال", L"", L"abc%_'def",
                                               L"حدثنا فلان عن فلان قال شيئا آخر طويلا جدا جدا جدا"};
  const std::vector<std::wstring> needles = {L"عن فلان", L"قال شيئا آخر طويلا جدا جدا", L"%_'", L"ABC", L"",
                                             L"حدثنا فلان عن فلان قال شيئا آخر طويلا جدا جدا جدا!", L"a", L"def"};
  EXPECT_EQ(FirstContaining(needles, haystacks), (std::vector<int>{0, 3, 2, -1, 0, -1, 2, 2}));
  EXPECT_EQ(FirstContaining({L"", L"x"}, {}), (std::vector<int>{-1, -1}));
}

// The fixed seed gives the same texts on every run, so a failure can be repeated.
TEST(FirstContaining, AgreesWithAScanPerNeedleOnManyTexts) {
  std::mt19937 random(7);
  const std::wstring letters = L"نصتجريبلقاس ";
  auto text = [&](size_t length) {
    std::wstring t;
    for (size_t i = 0; i < length; ++i) t += letters[random() % letters.size()];
    return t;
  };
  std::vector<std::wstring> haystacks, needles;
  for (int i = 0; i < 300; ++i) haystacks.push_back(text(20 + random() % 200));
  for (int i = 0; i < 300; ++i) {
    const std::wstring& hay = haystacks[random() % haystacks.size()];
    const size_t from = random() % hay.size();
    // Every third needle is random and may be absent; the others are cut from a haystack, so they
    // must be found. substr shortens a cut that would pass the end.
    needles.push_back(i % 3 == 0 ? text(1 + random() % 40) : hay.substr(from, 1 + random() % 60));
  }
  EXPECT_EQ(FirstContaining(needles, haystacks), OneScanEach(needles, haystacks));
}

}  // namespace
}  // namespace hadith
