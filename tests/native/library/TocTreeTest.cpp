#include "library/TocTree.h"

#include <gtest/gtest.h>

namespace library {
namespace {

std::vector<TocRow> Rows(std::initializer_list<std::optional<std::int64_t>> levels) {
  std::vector<TocRow> rows;
  for (auto level : levels) rows.push_back({level, L"t" + std::to_wstring(rows.size() + 1)});
  return rows;
}

// "key<parent" for every node, in order.
std::vector<std::wstring> Shape(const TocLoad& load) {
  std::vector<std::wstring> shape;
  for (const auto& node : load.nodes) shape.push_back(node.key + L"<" + node.parentKey);
  return shape;
}

using Shape_ = std::vector<std::wstring>;

TEST(TocTree, HangsEachHeadingUnderTheLatestOneLevelUp) {
  struct Case {
    std::vector<TocRow> rows;
    std::int64_t maxLevel;
    bool skipping;
    Shape_ shape;
    bool complete;
  } const cases[] = {
      {Rows({1, 2, 2, 1, 2}), 2, false, {L"G1<Main", L"G2<G1", L"G3<G1", L"G4<Main", L"G5<G4"}, true},
      // The slot of a deeper level keeps the latest heading of that level, even from an earlier branch.
      {Rows({1, 2, 3, 1, 3}), 3, false, {L"G1<Main", L"G2<G1", L"G3<G2", L"G4<Main", L"G5<G2"}, true},
      {Rows({1, 3}), 3, false, {L"G1<Main"}, false},
      {Rows({1, 3, 1, 2}), 3, true, {L"G1<Main", L"G3<Main", L"G4<G3"}, true},
      {Rows({1, 0, 2}), 2, false, {L"G1<Main"}, false},
      // Entry 6: a level below 1 is left out and takes no slot; a missing level is the level read last.
      {Rows({1, 0, 2}), 2, true, {L"G1<Main", L"G3<G1"}, true},
      {Rows({1, 2, std::nullopt, 1}), 2, true, {L"G1<Main", L"G2<G1", L"G3<G1", L"G4<Main"}, true},
      {Rows({1, std::nullopt}), 1, false, {L"G1<Main"}, false},
      // A left-out heading's key still becomes the latest of its level: the headings below it are left out.
      {Rows({2, 3, 1, 2}), 3, true, {L"G3<Main", L"G4<G3"}, true},
      {Rows({1}), 1, false, {L"G1<Main"}, true},
      {Rows({}), 0, false, {}, true},
  };
  for (const auto& c : cases) {
    TocLoad load = LoadToc(c.rows, c.maxLevel, c.skipping);
    EXPECT_EQ(Shape(load), c.shape);
    EXPECT_EQ(load.complete, c.complete);
  }
}

TEST(TocTree, RepeatedTitlesGetKeysOfTheirOwn) {
  TocLoad load = LoadToc({{1, L"فصل"}, {1, L"فصل"}}, 1, false);
  ASSERT_EQ(load.nodes.size(), 2u);
  EXPECT_EQ(load.nodes[0].text, load.nodes[1].text);
  EXPECT_NE(load.nodes[0].key, load.nodes[1].key);
}

TEST(TocTree, KeysCountPastSixteenBits) {
  std::vector<TocRow> rows(40000, TocRow{1, L"x"});
  TocLoad load = LoadToc(rows, 1, false);
  ASSERT_EQ(load.nodes.size(), 40000u);
  EXPECT_EQ(load.nodes.back().key, L"G40000");
}

}  // namespace
}  // namespace library
