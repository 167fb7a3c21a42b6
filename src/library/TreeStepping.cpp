/*
 * Turns the parent array into lists of roots and children once; each step is then a lookup among
 * siblings or through the parent's neighbour.
 */
#include "library/TreeStepping.h"

#include <algorithm>

namespace library {

// parents_ is declared before children_, so it is already filled when its size is read here. A
// parent's number must be below the node count: it is used as an index unchecked.
TreeShape::TreeShape(std::vector<int> parents) : parents_(std::move(parents)), children_(parents_.size()) {
  for (int i = 0; i < static_cast<int>(parents_.size()); ++i) {
    int parent = parents_[static_cast<size_t>(i)];
    (parent < 0 ? roots_ : children_[static_cast<size_t>(parent)]).push_back(i);
  }
}

const std::vector<int>& TreeShape::Siblings(int node) const {
  int parent = parents_[static_cast<size_t>(node)];
  return parent < 0 ? roots_ : children_[static_cast<size_t>(parent)];
}

std::optional<int> TreeShape::Sibling(int node, int step) const {
  const auto& siblings = Siblings(node);
  auto at = std::find(siblings.begin(), siblings.end(), node) - siblings.begin() + step;
  if (at < 0 || at >= static_cast<long>(siblings.size())) return std::nullopt;
  return siblings[static_cast<size_t>(at)];
}

std::optional<int> TreeShape::FirstChild(int node) const {
  const auto& children = children_[static_cast<size_t>(node)];
  if (children.empty()) return std::nullopt;
  return children.front();
}

// With parents -1, 0, 0, 1, 1, 2, node 4 has no later sibling, so its parent 1 leads to node 2 and
// its first child, 5. Previous takes 5 back to 3, not 4.
int TreeShape::Next(int selected) const {
  if (selected < 0 || selected >= static_cast<int>(parents_.size())) return selected;
  int last = static_cast<int>(parents_.size()) - 1;
  // Sibling lists ascend, so back() is `last` itself: the highest-numbered node stops here even
  // when its parent has a later sibling with children.
  if (Siblings(last).back() == selected) return selected;
  if (auto next = Sibling(selected, 1)) return *next;
  int parent = parents_[static_cast<size_t>(selected)];
  if (parent < 0) return selected;
  if (auto uncle = Sibling(parent, 1))
    if (auto child = FirstChild(*uncle)) return *child;
  return selected;
}

int TreeShape::Previous(int selected) const {
  if (selected <= 0 || selected >= static_cast<int>(parents_.size())) return selected;
  if (auto previous = Sibling(selected, -1)) return *previous;
  int parent = parents_[static_cast<size_t>(selected)];
  if (parent < 0) return selected;
  if (auto uncle = Sibling(parent, -1))
    if (auto child = FirstChild(*uncle)) return *child;
  return selected;
}

}  // namespace library
