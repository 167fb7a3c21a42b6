#include "ui/TreeView.h"

#include "ui/Handler.h"
#include "ui/ImageList.h"

namespace tovimo::ui {

bool TreeView::Create(const CreateArgs& args) {
  DWORD style = WS_VISIBLE | WS_TABSTOP | TVS_HASLINES | TVS_LINESATROOT | TVS_HASBUTTONS | TVS_SHOWSELALWAYS |
                args.style;
  return CreateWindowFor({WC_TREEVIEWW, style, WS_EX_CLIENTEDGE, args.parent, args.bounds, std::wstring()});
}

void TreeView::SetImageList(const ImageList& images) {
  if (hwnd_) SendMessageW(hwnd_, TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(images.handle()));
}

HTREEITEM TreeView::Find(const std::wstring& key) const {
  auto found = items_.find(key);
  return found == items_.end() ? nullptr : found->second;
}

std::wstring TreeView::KeyOf(HTREEITEM item) const {
  auto found = keys_.find(item);
  return found == keys_.end() ? std::wstring() : found->second;
}

bool TreeView::Insert(HTREEITEM parent, const std::wstring& key, const std::wstring& text, int image) {
  if (!hwnd_ || (!key.empty() && Find(key))) return false;
  std::wstring copy = text;
  TVINSERTSTRUCTW insert{};
  insert.hParent = parent ? parent : TVI_ROOT;
  insert.hInsertAfter = TVI_LAST;
  insert.item.mask = TVIF_TEXT | (image >= 0 ? TVIF_IMAGE | TVIF_SELECTEDIMAGE : 0);
  insert.item.pszText = copy.data();
  insert.item.iImage = image;
  insert.item.iSelectedImage = image;
  auto item = reinterpret_cast<HTREEITEM>(SendMessageW(hwnd_, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
  if (!item) return false;
  if (!key.empty()) {
    items_[key] = item;
    keys_[item] = key;
  }
  return true;
}

bool TreeView::AddRoot(const std::wstring& key, const std::wstring& text, int image) {
  return Insert(nullptr, key, text, image);
}

bool TreeView::AddChild(const std::wstring& parentKey, const std::wstring& key, const std::wstring& text, int image) {
  HTREEITEM parent = Find(parentKey);
  return parent && Insert(parent, key, text, image);
}

void TreeView::Remove(const std::wstring& key) {
  HTREEITEM item = Find(key);
  if (!item) return;
  WriteScope quiet(*this);
  // The keys of the removed nodes go as each node's deletion is notified.
  SendMessageW(hwnd_, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(item));
}

void TreeView::Clear() {
  if (!hwnd_) return;
  WriteScope quiet(*this);
  SendMessageW(hwnd_, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
  items_.clear();
  keys_.clear();
}

bool TreeView::Exists(const std::wstring& key) const { return Find(key) != nullptr; }

int TreeView::Count() const { return hwnd_ ? static_cast<int>(SendMessageW(hwnd_, TVM_GETCOUNT, 0, 0)) : 0; }

std::wstring TreeView::ItemText(HTREEITEM item) const {
  if (!hwnd_ || !item) return {};
  std::wstring text(1024, L'\0');
  TVITEMW query{};
  query.mask = TVIF_TEXT;
  query.hItem = item;
  query.pszText = text.data();
  query.cchTextMax = static_cast<int>(text.size());
  SendMessageW(hwnd_, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&query));
  text.resize(wcsnlen(text.c_str(), text.size()));
  return text;
}

std::wstring TreeView::Text(const std::wstring& key) const { return ItemText(Find(key)); }

void TreeView::SetText(const std::wstring& key, const std::wstring& text) {
  HTREEITEM item = Find(key);
  if (!item) return;
  std::wstring copy = text;
  TVITEMW change{};
  change.mask = TVIF_TEXT;
  change.hItem = item;
  change.pszText = copy.data();
  SendMessageW(hwnd_, TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&change));
}

std::wstring TreeView::ParentKey(const std::wstring& key) const {
  HTREEITEM item = Find(key);
  if (!item) return {};
  return KeyOf(reinterpret_cast<HTREEITEM>(SendMessageW(hwnd_, TVM_GETNEXTITEM, TVGN_PARENT, reinterpret_cast<LPARAM>(item))));
}

std::vector<std::wstring> TreeView::ChildKeys(const std::wstring& key) const {
  std::vector<std::wstring> children;
  HTREEITEM item = Find(key);
  if (!item) return children;
  auto child = reinterpret_cast<HTREEITEM>(SendMessageW(hwnd_, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(item)));
  while (child) {
    children.push_back(KeyOf(child));
    child = reinterpret_cast<HTREEITEM>(SendMessageW(hwnd_, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(child)));
  }
  return children;
}

void TreeView::Expand(const std::wstring& key, bool expand) {
  if (HTREEITEM item = Find(key))
    SendMessageW(hwnd_, TVM_EXPAND, expand ? TVE_EXPAND : TVE_COLLAPSE, reinterpret_cast<LPARAM>(item));
}

bool TreeView::Expanded(const std::wstring& key) const {
  HTREEITEM item = Find(key);
  return item && (SendMessageW(hwnd_, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(item), TVIS_EXPANDED) & TVIS_EXPANDED);
}

std::wstring TreeView::SelectedKey() const {
  if (!hwnd_) return {};
  return KeyOf(reinterpret_cast<HTREEITEM>(SendMessageW(hwnd_, TVM_GETNEXTITEM, TVGN_CARET, 0)));
}

std::wstring TreeView::SelectedText() const {
  if (!hwnd_) return {};
  return ItemText(reinterpret_cast<HTREEITEM>(SendMessageW(hwnd_, TVM_GETNEXTITEM, TVGN_CARET, 0)));
}

void TreeView::SetSelectedKey(const std::wstring& key) {
  HTREEITEM item = Find(key);
  if (!item || item == reinterpret_cast<HTREEITEM>(SendMessageW(hwnd_, TVM_GETNEXTITEM, TVGN_CARET, 0))) return;
  {
    WriteScope quiet(*this);
    SendMessageW(hwnd_, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item));
    SendMessageW(hwnd_, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(item));
  }
  RunHandler(onSelectionChanged);
}

bool TreeView::OnNotify(NMHDR* header, LRESULT*) {
  auto* tree = reinterpret_cast<NMTREEVIEWW*>(header);
  switch (header->code) {
    case TVN_SELCHANGEDW:
      if (!Writing() && tree->itemNew.hItem) RunHandler(onSelectionChanged);
      return true;
    case TVN_ITEMEXPANDEDW:
      if (tree->action & TVE_EXPAND) RunHandler(onExpand, KeyOf(tree->itemNew.hItem));
      return true;
    case TVN_DELETEITEMW: {
      auto found = keys_.find(tree->itemOld.hItem);
      if (found != keys_.end()) {
        items_.erase(found->second);
        keys_.erase(found);
      }
      return true;
    }
    default:
      return false;
  }
}

}  // namespace tovimo::ui
