#include "ui/TreeView.h"

#include <algorithm>

#include "ui/Handler.h"
#include "ui/ImageList.h"

namespace tovimo::ui {

bool TreeView::Create(const CreateArgs& args) {
  DWORD style = WS_VISIBLE | WS_TABSTOP | TVS_HASLINES | TVS_LINESATROOT | TVS_HASBUTTONS | TVS_SHOWSELALWAYS |
                args.style;
  if (!CreateWindowFor({WC_TREEVIEWW, style, WS_EX_CLIENTEDGE, args.parent, args.bounds, std::wstring()}))
    return false;
  SetWindowSubclass(hwnd_, WatchClicks, 0, reinterpret_cast<DWORD_PTR>(this));
  return true;
}

TreeView::~TreeView() {
  if (hwnd_) RemoveWindowSubclass(hwnd_, WatchClicks, 0);
}

// A mouse click on a node's label or picture is a node click once the tree has handled the button (its
// drag check and its selection): the node must then be the selected one, which a drag leaves it not.
LRESULT CALLBACK TreeView::WatchClicks(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data) {
  if (msg != WM_LBUTTONDOWN) return DefSubclassProc(hwnd, msg, wParam, lParam);
  auto* tree = reinterpret_cast<TreeView*>(data);
  HTREEITEM clicked = tree->NodeUnder(lParam);
  LRESULT result = DefSubclassProc(hwnd, msg, wParam, lParam);
  if (clicked && tree->hwnd_ == hwnd && tree->Selected() == clicked &&
      std::find(tree->order_.begin(), tree->order_.end(), clicked) != tree->order_.end())
    RunHandler(tree->onNodeClick, tree->KeyOf(clicked));
  return result;
}

HTREEITEM TreeView::NodeUnder(LPARAM point) const {
  TVHITTESTINFO hit{};
  hit.pt = {static_cast<short>(LOWORD(point)), static_cast<short>(HIWORD(point))};
  auto item = reinterpret_cast<HTREEITEM>(SendMessageW(hwnd_, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
  return (hit.flags & (TVHT_ONITEMICON | TVHT_ONITEMLABEL)) ? item : nullptr;
}

HTREEITEM TreeView::Selected() const {
  return hwnd_ ? reinterpret_cast<HTREEITEM>(SendMessageW(hwnd_, TVM_GETNEXTITEM, TVGN_CARET, 0)) : nullptr;
}

TreeView::Filling::Filling(TreeView& tree) : tree_(tree) {
  if (tree_.filling_++ == 0 && tree_.hwnd_) SendMessageW(tree_.hwnd_, WM_SETREDRAW, FALSE, 0);
}

TreeView::Filling::~Filling() {
  if (--tree_.filling_ == 0 && tree_.hwnd_) {
    SendMessageW(tree_.hwnd_, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(tree_.hwnd_, nullptr, TRUE);
  }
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
  order_.push_back(item);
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
  // The keys and colours of the removed nodes go as each node's deletion is notified; the order closes up after.
  SendMessageW(hwnd_, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(item));
  std::erase_if(order_, [this](HTREEITEM node) { return removed_.contains(node); });
  removed_.clear();
}

void TreeView::Forget(HTREEITEM item) {
  removed_.insert(item);
  colours_.erase(item);
  auto found = keys_.find(item);
  if (found == keys_.end()) return;
  items_.erase(found->second);
  keys_.erase(found);
}

void TreeView::Clear() {
  if (!hwnd_) return;
  WriteScope quiet(*this);
  // Forgotten first, so the deletion of each node finds nothing left to forget.
  items_.clear();
  keys_.clear();
  order_.clear();
  colours_.clear();
  SendMessageW(hwnd_, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
  removed_.clear();
}

bool TreeView::Exists(const std::wstring& key) const { return Find(key) != nullptr; }

int TreeView::Count() const { return static_cast<int>(order_.size()); }

int TreeView::Index(const std::wstring& key) const {
  HTREEITEM item = Find(key);
  auto found = std::find(order_.begin(), order_.end(), item);
  return item && found != order_.end() ? static_cast<int>(found - order_.begin()) + 1 : 0;
}

std::wstring TreeView::KeyAt(int index) const {
  return index >= 1 && index <= Count() ? KeyOf(order_[static_cast<size_t>(index - 1)]) : std::wstring();
}

std::wstring TreeView::TextAt(int index) const {
  return index >= 1 && index <= Count() ? ItemText(order_[static_cast<size_t>(index - 1)]) : std::wstring();
}

void TreeView::SetForeColor(const std::wstring& key, COLORREF colour) {
  HTREEITEM item = Find(key);
  if (!item) return;
  if (colour == CLR_DEFAULT)
    colours_.erase(item);
  else
    colours_[item] = colour;
  RECT bounds{};
  *reinterpret_cast<HTREEITEM*>(&bounds) = item;
  if (SendMessageW(hwnd_, TVM_GETITEMRECT, FALSE, reinterpret_cast<LPARAM>(&bounds)))
    InvalidateRect(hwnd_, &bounds, TRUE);
}

COLORREF TreeView::ForeColor(const std::wstring& key) const {
  auto found = colours_.find(Find(key));
  return found == colours_.end() ? CLR_DEFAULT : found->second;
}

bool TreeView::CustomDraw(NMTVCUSTOMDRAW* draw, LRESULT* result) const {
  if (draw->nmcd.dwDrawStage == CDDS_PREPAINT) {
    *result = colours_.empty() ? CDRF_DODEFAULT : CDRF_NOTIFYITEMDRAW;
    return true;
  }
  if (draw->nmcd.dwDrawStage == CDDS_ITEMPREPAINT) {
    auto found = colours_.find(reinterpret_cast<HTREEITEM>(draw->nmcd.dwItemSpec));
    if (found != colours_.end() && !(draw->nmcd.uItemState & CDIS_SELECTED)) draw->clrText = found->second;
    *result = CDRF_DODEFAULT;
    return true;
  }
  *result = CDRF_DODEFAULT;
  return true;
}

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

bool TreeView::ShowNode(const std::wstring& key, RECT& label) {
  HTREEITEM item = Find(key);
  if (!item) return false;
  SendMessageW(hwnd_, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(item));
  *reinterpret_cast<HTREEITEM*>(&label) = item;
  return SendMessageW(hwnd_, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&label)) != 0;
}

bool TreeView::Expanded(const std::wstring& key) const {
  HTREEITEM item = Find(key);
  return item && (SendMessageW(hwnd_, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(item), TVIS_EXPANDED) & TVIS_EXPANDED);
}

std::wstring TreeView::SelectedKey() const { return KeyOf(Selected()); }

std::wstring TreeView::SelectedText() const { return ItemText(Selected()); }

void TreeView::SetSelectedKey(const std::wstring& key) {
  HTREEITEM item = Find(key);
  if (!item || item == Selected()) return;
  {
    WriteScope quiet(*this);
    SendMessageW(hwnd_, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item));
    SendMessageW(hwnd_, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(item));
  }
  RunHandler(onSelectionChanged);
}

bool TreeView::OnNotify(NMHDR* header, LRESULT* result) {
  auto* tree = reinterpret_cast<NMTREEVIEWW*>(header);
  switch (header->code) {
    case NM_CUSTOMDRAW:
      return CustomDraw(reinterpret_cast<NMTVCUSTOMDRAW*>(header), result);
    case TVN_SELCHANGEDW:
      if (Writing() || !tree->itemNew.hItem) return true;
      RunHandler(onSelectionChanged);
      if (tree->action == TVC_BYKEYBOARD) RunHandler(onNodeClick, KeyOf(tree->itemNew.hItem));
      return true;
    case TVN_ITEMEXPANDEDW:
      if (tree->action & TVE_EXPAND) RunHandler(onExpand, KeyOf(tree->itemNew.hItem));
      return true;
    case TVN_DELETEITEMW:
      Forget(tree->itemOld.hItem);
      return true;
    default:
      return false;
  }
}

}  // namespace tovimo::ui
