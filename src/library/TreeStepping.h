#pragma once
// The next and previous buttons of the articles and the dictionary step through the library tree's nodes.
// Nodes are numbered 0.. in the order they were added, node 0 the root; nodes are compared as nodes, never
// by their texts, so a repeated title does not stop the stepping.
#include <optional>
#include <vector>

namespace library {

class TreeShape {
 public:
  // parents[i] is the parent of node i, or -1 for the root.
  explicit TreeShape(std::vector<int> parents);

  // The node to select after `selected`: its next sibling; from the last of its siblings the first child of
  // the sibling after its parent; `selected` itself when there is none, or when it is the last sibling of the
  // tree's last node.
  int Next(int selected) const;
  // Its previous sibling; from the first of its siblings the first child of the sibling before its parent;
  // `selected` itself when there is none, or when it is the root.
  int Previous(int selected) const;

 private:
  const std::vector<int>& Siblings(int node) const;
  std::optional<int> Sibling(int node, int step) const;
  std::optional<int> FirstChild(int node) const;

  std::vector<int> parents_;
  std::vector<std::vector<int>> children_;
  std::vector<int> roots_;
};

}  // namespace library
