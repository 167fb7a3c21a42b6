#pragma once

#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "ui/Control.h"

namespace tovimo::ui {

class ImageList;

// A tree whose nodes are found by their keys. A key is unique in the tree; a node added with an empty key
// has none and is reached only through the selection.
class TreeView : public Control {
 public:
  struct CreateArgs {
    HWND parent = nullptr;
    Rect bounds;
    DWORD style = 0;
  };

  bool Create(const CreateArgs& args);
  void SetImageList(const ImageList& images);

  // Both fail (false, nothing added) for a key already in the tree or a parent key that is not.
  bool AddRoot(const std::wstring& key, const std::wstring& text, int image = -1);
  bool AddChild(const std::wstring& parentKey, const std::wstring& key, const std::wstring& text, int image = -1);
  // Removes the node and everything below it.
  void Remove(const std::wstring& key);
  void Clear();

  bool Exists(const std::wstring& key) const;
  int Count() const;
  std::wstring Text(const std::wstring& key) const;
  void SetText(const std::wstring& key, const std::wstring& text);
  std::wstring ParentKey(const std::wstring& key) const;
  std::vector<std::wstring> ChildKeys(const std::wstring& key) const;
  void Expand(const std::wstring& key, bool expand = true);
  bool Expanded(const std::wstring& key) const;

  std::wstring SelectedKey() const;
  std::wstring SelectedText() const;
  // Selects and shows a node and runs onSelectionChanged once when the selection changes.
  void SetSelectedKey(const std::wstring& key);

  // A node became the selected one.
  std::function<void()> onSelectionChanged;
  // A node was opened; its key is given.
  std::function<void(const std::wstring& key)> onExpand;

  bool OnNotify(NMHDR* header, LRESULT* result) override;

 private:
  bool Insert(HTREEITEM parent, const std::wstring& key, const std::wstring& text, int image);
  HTREEITEM Find(const std::wstring& key) const;
  std::wstring KeyOf(HTREEITEM item) const;
  std::wstring ItemText(HTREEITEM item) const;

  std::unordered_map<std::wstring, HTREEITEM> items_;
  std::map<HTREEITEM, std::wstring> keys_;
};

}  // namespace tovimo::ui
