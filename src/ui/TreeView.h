#pragma once

#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "ui/Control.h"

namespace tovimo::ui {

class ImageList;

// A tree whose nodes are found by their keys. A key is unique in the tree; a node added with an empty key
// has none and is reached only through the selection or its index. The nodes also form one list in the order
// they were added, indexed from 1 (32-bit, so a tree may hold more than 32,767 nodes).
//
// The tree holds every node, but the window shows a node's children only once the node is opened or one of
// them is shown or selected, so a tree of tens of thousands of nodes fills without freezing the window.
class TreeView : public Control {
 public:
  using CreateArgs = PlacedControlArgs;

  bool Create(const CreateArgs& args);
  ~TreeView() override;
  void SetImageList(const ImageList& images);

  // Both fail (false, nothing added) for a key already in the tree or a parent key that is not.
  bool AddRoot(const std::wstring& key, const std::wstring& text, int image = -1);
  bool AddChild(const std::wstring& parentKey, const std::wstring& key, const std::wstring& text, int image = -1);
  // Removes the node and everything below it.
  void Remove(const std::wstring& key);
  void Clear();

  bool Exists(const std::wstring& key) const;
  int Count() const;
  // Add-order index of a node, 0 for none; the key and text of the node at an index, empty for none.
  int Index(const std::wstring& key) const;
  std::wstring KeyAt(int index) const;
  std::wstring TextAt(int index) const;
  // A node's text colour (0xBBGGRR); CLR_DEFAULT draws it as the tree draws every node.
  void SetForeColor(const std::wstring& key, COLORREF colour);
  COLORREF ForeColor(const std::wstring& key) const;
  std::wstring Text(const std::wstring& key) const;
  void SetText(const std::wstring& key, const std::wstring& text);
  std::wstring ParentKey(const std::wstring& key) const;
  std::vector<std::wstring> ChildKeys(const std::wstring& key) const;
  void Expand(const std::wstring& key, bool expand = true);
  // Shows the node (opening its parents and scrolling) and gives its label's rectangle in client coordinates.
  bool ShowNode(const std::wstring& key, RECT& label);
  bool Expanded(const std::wstring& key) const;

  std::wstring SelectedKey() const;
  std::wstring SelectedText() const;
  // Selects and shows a node and runs onSelectionChanged once when the selection changes.
  void SetSelectedKey(const std::wstring& key);


  // A node became the selected one.
  std::function<void()> onSelectionChanged;
  // The user clicked a node (its label or picture, also the node already selected) or moved the selection to
  // it with the keyboard; its key is given. Nothing a program does runs it.
  std::function<void(const std::wstring& key)> onNodeClick;
  // A node was opened; its key is given.
  std::function<void(const std::wstring& key)> onExpand;

  bool OnNotify(NMHDR* header, LRESULT* result) override;

 private:
  struct Node {
    std::wstring key, text;
    int image = -1;
    int parent = -1;  // position in nodes_, -1 for a root
    std::vector<int> children;
    COLORREF colour = CLR_DEFAULT;
    HTREEITEM item = nullptr;    // the window's item, once shown
    bool childrenShown = false;  // the window holds the children's items
  };

  static LRESULT CALLBACK WatchClicks(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data);
  HTREEITEM NodeUnder(LPARAM point) const;
  HTREEITEM Selected() const;
  bool CustomDraw(NMTVCUSTOMDRAW* draw, LRESULT* result) const;

  bool Add(int parent, const std::wstring& key, const std::wstring& text, int image);
  // Gives a node its window item, showing its parents' children as far as needed; false when it cannot.
  bool ShowItem(int node);
  void ShowChildren(int node);
  void CreateItem(int node);
  void MarkHasChildren(const Node& node);
  int Find(const std::wstring& key) const;
  int NodeOf(HTREEITEM item) const;
  std::wstring KeyOf(HTREEITEM item) const;

  std::vector<Node> nodes_;  // in add order
  std::unordered_map<std::wstring, int> byKey_;
  std::unordered_map<HTREEITEM, int> byItem_;
};

}  // namespace tovimo::ui
