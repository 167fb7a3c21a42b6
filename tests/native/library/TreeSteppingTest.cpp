#include "library/TreeStepping.h"

#include <gtest/gtest.h>

namespace library {
namespace {

// The articles' tree as the start-up fills it: root 0; topics 1, 2, 3 (3 without articles); articles
// 4, 5 under topic 1 and 6, 7 under topic 2.
const TreeShape kArticles({-1, 0, 0, 0, 1, 1, 2, 2});

TEST(TreeStepping, NextStepsThroughSiblingsAndIntoTheNextGroup) {
  struct Case {
    int selected, next;
  } const cases[] = {
      {4, 5}, {5, 6},  // last of a topic: first article of the next topic
      {6, 7}, {7, 7},  // the tree's last node stays
      {1, 2}, {2, 3},  // topics step to topics
      {3, 3},          // the last topic: the root has no sibling after it
      {0, 0},          // the root has no next
  };
  for (const auto& c : cases) EXPECT_EQ(kArticles.Next(c.selected), c.next) << c.selected;
}

TEST(TreeStepping, PreviousGoesToTheFirstOfThePreviousGroup) {
  struct Case {
    int selected, previous;
  } const cases[] = {{5, 4}, {6, 4}, {4, 4}, {2, 1}, {1, 1}, {0, 0}, {7, 6}};
  for (const auto& c : cases) EXPECT_EQ(kArticles.Previous(c.selected), c.previous) << c.selected;
}

TEST(TreeStepping, ATopicWithoutArticlesKeepsTheSelection) {
  // root 0; topics 1, 2 (2 empty), 3; article 4 under 1, 5 under 3.
  const TreeShape tree({-1, 0, 0, 0, 1, 3});
  EXPECT_EQ(tree.Next(4), 4);
  EXPECT_EQ(tree.Previous(5), 5);
}

TEST(TreeStepping, RepeatedTitlesDoNotFreezeTheStepping) {
  // Dictionary headwords: every node compares as itself, whatever its text.
  const TreeShape tree({-1, 0, 0, 0});
  EXPECT_EQ(tree.Next(1), 2);
  EXPECT_EQ(tree.Next(2), 3);
  EXPECT_EQ(tree.Previous(3), 2);
}

}  // namespace
}  // namespace library
