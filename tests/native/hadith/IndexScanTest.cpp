#include "hadith/search/IndexScan.h"

#include <gtest/gtest.h>

#include <vector>

namespace hadith {
namespace {

const std::vector<std::wstring> kNodes = {L"Main", L"كتاب الإيمان", L"Kitab ABC", L"باب 12", L"كتاب الصلاة",
                                          L"", L"aBc باب"};

std::optional<IndexHit> Scan(int selected, const std::wstring& word) {
  return ScanTreeIndex(static_cast<int>(kNodes.size()), selected, word,
                       [](int index) { return kNodes[static_cast<size_t>(index - 1)]; });
}

TEST(IndexScan, PatternsFindTheFirstNodeAfterTheSelection) {
  struct Case {
    int selected;
    const wchar_t* word;
    std::optional<IndexHit> hit;
  } const cases[] = {
      {0, L"كتاب", IndexHit{2, true}},
      {2, L"كتاب", IndexHit{5, true}},
      {0, L"abc", IndexHit{3, true}},      // Latin letters without regard to case
      {3, L"ABC", IndexHit{7, true}},
      {0, L"#", IndexHit{4, true}},        // one digit
      {1, L"?", IndexHit{2, true}},        // any one character: the first text after the selection
      {0, L"كتاب [!ا]", std::nullopt},    // a negated list
      {0, L"[أ-ب]اب", IndexHit{4, true}},    // a range
      {0, L"[بك]اب 1", IndexHit{4, true}},
      {0, L"باب [", std::nullopt},          // no valid pattern: nothing
      {0, L"لا يوجد", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(Scan(c.selected, c.word), c.hit) << c.word;
}

TEST(IndexScan, PastTheLastHitItWrapsAndSelectsWithoutColour) {
  EXPECT_EQ(Scan(5, L"كتاب"), (IndexHit{2, false}));
  // The only match is the selected node: selected again, its colour kept.
  EXPECT_EQ(Scan(4, L"12"), (IndexHit{4, false}));
  // A selection past the last node tests up to the last one.
  EXPECT_EQ(Scan(7, L"ABC"), (IndexHit{3, false}));
  EXPECT_EQ(ScanTreeIndex(0, 0, L"x", [](int) { return std::wstring(L"x"); }), std::nullopt);
}

}  // namespace
}  // namespace hadith
