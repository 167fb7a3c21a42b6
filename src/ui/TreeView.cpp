/*
 * Keeps a whole tree in nodes_, a flat vector in add order, while the tree control gets items only
 * for the nodes it has to show. Positions in that vector tie everything together: byKey_ and
 * byItem_ lead to them and nodes name their parent and children by them, so a removal renumbers
 * them all. Showing, selecting or expanding a node creates the missing items through ShowItem and
 * ShowChildren. The control's notifications arrive in OnNotify, which answers with text and
 * colours from nodes_ and runs the handlers.
 */
#include "ui/TreeView.h"

#include <algorithm>
#include <cstring>

#include "ui/Handler.h"
#include "ui/ImageList.h"
#include "ui/Subclass.h"

namespace tovimo::ui {
namespace {

// The item's rectangle, or only its label's; the message takes the item in the rectangle's first bytes.
bool ItemRect(HWND tree, HTREEITEM item, bool labelOnly, RECT& rect) {
  std::memcpy(&rect, &item, sizeof item);
  return SendMessageW(tree, TVM_GETITEMRECT, labelOnly, reinterpret_cast<LPARAM>(&rect)) != 0;
}

}  // namespace

bool TreeView::Create(const CreateArgs& args) {
  DWORD style = WS_VISIBLE | WS_TABSTOP | TVS_HASLINES | TVS_LINESATROOT | TVS_HASBUTTONS | TVS_SHOWSELALWAYS |
                args.style;
  if (!CreateWindowFor({WC_TREEVIEWW, style, WS_EX_CLIENTEDGE, args.parent, args.bounds, std::wstring()}))
    return false;
  // The window procedure gets this object's address, so the object must not move while the window
  // lives, and the destructor takes the procedure off again.
  Subclass(hwnd_, WatchClicks, 0, reinterpret_cast<DWORD_PTR>(this));
  return true;
}

TreeView::~TreeView() {
  if (hwnd_) Unsubclass(hwnd_, WatchClicks, 0);
}

// A mouse click on a node's label or picture is a node click once the tree has handled the button (its
// drag check and its selection): the node must then be the selected one, which a drag leaves it not.
LRESULT CALLBACK TreeView::WatchClicks(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data) {
  if (msg != WM_LBUTTONDOWN) return CallNextProcedure(hwnd, msg, wParam, lParam);
  auto* tree = reinterpret_cast<TreeView*>(data);
  // The node is looked up before the tree handles the button, because that handling may scroll or
  // change what lies under the point.
  HTREEITEM clicked = tree->NodeUnder(lParam);
  LRESULT result = CallNextProcedure(hwnd, msg, wParam, lParam);
  if (clicked && tree->hwnd_ == hwnd && tree->Selected() == clicked && tree->NodeOf(clicked) >= 0)
    RunHandler({"tree node click", hwnd}, tree->onNodeClick, tree->KeyOf(clicked));
  return result;
}

HTREEITEM TreeView::NodeUnder(LPARAM point) const {
  TVHITTESTINFO hit{};
  // The halves are signed: 0xFFFF means -1, not 65535.
  hit.pt = {static_cast<short>(LOWORD(point)), static_cast<short>(HIWORD(point))};
  auto item = reinterpret_cast<HTREEITEM>(SendMessageW(hwnd_, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
  // A hit on the expand button, the lines or the space beside the label gives null, so opening a
  // node with its button is no node click.
  return (hit.flags & (TVHT_ONITEMICON | TVHT_ONITEMLABEL)) ? item : nullptr;
}

HTREEITEM TreeView::Selected() const {
  return hwnd_ ? reinterpret_cast<HTREEITEM>(SendMessageW(hwnd_, TVM_GETNEXTITEM, TVGN_CARET, 0)) : nullptr;
}

void TreeView::SetImageList(const ImageList& images) {
  if (hwnd_) SendMessageW(hwnd_, TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(images.handle()));
}

int TreeView::Find(const std::wstring& key) const {
  auto found = byKey_.find(key);
  return key.empty() || found == byKey_.end() ? -1 : found->second;
}

int TreeView::NodeOf(HTREEITEM item) const {
  auto found = byItem_.find(item);
  return found == byItem_.end() ? -1 : found->second;
}

std::wstring TreeView::KeyOf(HTREEITEM item) const {
  int node = NodeOf(item);
  return node < 0 ? std::wstring() : nodes_[static_cast<size_t>(node)].key;
}

bool TreeView::Add(int parent, const std::wstring& key, const std::wstring& text, int image) {
  if (!hwnd_ || (!key.empty() && byKey_.contains(key))) return false;
  // A new node takes the next position, so a parent's position is always lower than its
  // children's; Remove relies on this.
  const int node = static_cast<int>(nodes_.size());
  Node added;
  added.key = key;
  added.text = text;
  added.image = image;
  added.parent = parent;
  nodes_.push_back(std::move(added));
  if (!key.empty()) byKey_[key] = node;
  if (parent < 0) {
    CreateItem(node);
    return true;
  }
  // This reference is taken only after the push_back, which may move the vector's nodes.
  Node& above = nodes_[static_cast<size_t>(parent)];
  above.children.push_back(node);
  // Under a parent whose children have no items yet, only the first child changes the window, by
  // giving the parent its button. Adding 1,000 children there sends at most one message.
  if (above.childrenShown)
    CreateItem(node);
  else if (above.children.size() == 1)
    MarkHasChildren(above);
  return true;
}

void TreeView::CreateItem(int node) {
  Node& n = nodes_[static_cast<size_t>(node)];
  TVINSERTSTRUCTW insert{};
  // A parent must have its item before its children get theirs; ShowChildren checks this before it
  // sets childrenShown.
  insert.hParent = n.parent < 0 ? TVI_ROOT : nodes_[static_cast<size_t>(n.parent)].item;
  insert.hInsertAfter = TVI_LAST;
  insert.item.mask = TVIF_TEXT | TVIF_CHILDREN | (n.image >= 0 ? TVIF_IMAGE | TVIF_SELECTEDIMAGE : 0);
  // The window asks for the text when it needs it, so an item that is never shown is never measured.
  insert.item.pszText = LPSTR_TEXTCALLBACKW;
  // The count is only a flag for the button, so a node with 500 children also passes 1.
  insert.item.cChildren = n.children.empty() ? 0 : 1;
  insert.item.iImage = n.image;
  insert.item.iSelectedImage = n.image;
  n.item = reinterpret_cast<HTREEITEM>(SendMessageW(hwnd_, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
  // After a failed insert the item stays null and out of byItem_; callers test the item before
  // using it.
  if (n.item) byItem_[n.item] = node;
}

// A node whose children the window does not hold yet still shows its button.
void TreeView::MarkHasChildren(const Node& node) {
  if (!node.item) return;
  TVITEMW change{};
  change.mask = TVIF_CHILDREN;
  change.hItem = node.item;
  change.cChildren = 1;
  SendMessageW(hwnd_, TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&change));
}

void TreeView::ShowChildren(int node) {
  Node& n = nodes_[static_cast<size_t>(node)];
  if (n.childrenShown || !n.item) return;
  n.childrenShown = true;
  Filling filling(*this);
  // Walks a copy, so a change to the node's list during the inserts cannot upset the loop. Each
  // item is added last, which keeps siblings in add order.
  for (int child : std::vector<int>(n.children)) CreateItem(child);
}

// Climbs to the nearest ancestor with an item, then fills in the levels on the way back. For a
// root 0 with child 4 and grandchild 9, where only 0 has an item, ShowItem(9) has ShowChildren(0)
// create 4 and then ShowChildren(4) create 9. A failed Find's -1 may be passed straight in.
bool TreeView::ShowItem(int node) {
  if (node < 0) return false;
  const Node& n = nodes_[static_cast<size_t>(node)];
  if (!n.item && n.parent >= 0 && ShowItem(n.parent)) ShowChildren(n.parent);
  return nodes_[static_cast<size_t>(node)].item != nullptr;
}

bool TreeView::AddRoot(const std::wstring& key, const std::wstring& text, int image) {
  return Add(-1, key, text, image);
}

bool TreeView::AddChild(const std::wstring& parentKey, const std::wstring& key, const std::wstring& text, int image) {
  const int parent = Find(parentKey);
  return parent >= 0 && Add(parent, key, text, image);
}

void TreeView::Remove(const std::wstring& key) {
  const int removed = Find(key);
  if (removed < 0) return;
  // The node and every node below it, which all come after it in add order.
  std::vector<bool> gone(nodes_.size(), false);
  gone[static_cast<size_t>(removed)] = true;
  // One forward pass finds every descendant, since a parent's mark is settled before its children
  // are reached.
  for (size_t i = static_cast<size_t>(removed) + 1; i < nodes_.size(); ++i)
    gone[i] = nodes_[i].parent >= 0 && gone[static_cast<size_t>(nodes_[i].parent)];
  if (HTREEITEM item = nodes_[static_cast<size_t>(removed)].item) {
    WriteScope quiet(*this);
    // Deleting the item also deletes the items below it. This happens before the renumbering, so a
    // notification sent meanwhile still finds nodes at the positions the maps hold.
    SendMessageW(hwnd_, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(item));
  }
  // Maps old positions to new ones. With five nodes, removing node 1 and its child 3 gives 0, -1,
  // 1, -1, 2.
  std::vector<int> moved(nodes_.size(), -1);
  std::vector<Node> kept;
  for (size_t i = 0; i < nodes_.size(); ++i) {
    if (gone[i]) continue;
    moved[i] = static_cast<int>(kept.size());
    kept.push_back(std::move(nodes_[i]));
  }
  nodes_ = std::move(kept);
  byKey_.clear();
  byItem_.clear();
  for (size_t i = 0; i < nodes_.size(); ++i) {
    Node& n = nodes_[i];
    // A kept node's parent was kept too, or the node would be gone itself, so this never yields
    // -1.
    if (n.parent >= 0) n.parent = moved[static_cast<size_t>(n.parent)];
    // Removed children must be dropped while the list still holds old positions; after the next
    // step they would all read -1.
    std::erase_if(n.children, [&](int child) { return gone[static_cast<size_t>(child)]; });
    for (int& child : n.children) child = moved[static_cast<size_t>(child)];
    if (!n.key.empty()) byKey_[n.key] = static_cast<int>(i);
    if (n.item) byItem_[n.item] = static_cast<int>(i);
  }
}

void TreeView::Clear() {
  // The nodes go before the window's items, so notifications sent during the deletion find no
  // node.
  nodes_.clear();
  byKey_.clear();
  byItem_.clear();
  if (!hwnd_) return;
  WriteScope quiet(*this);
  SendMessageW(hwnd_, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
}

bool TreeView::Exists(const std::wstring& key) const { return Find(key) >= 0; }

int TreeView::Count() const { return static_cast<int>(nodes_.size()); }

int TreeView::Index(const std::wstring& key) const { return Find(key) + 1; }

std::wstring TreeView::KeyAt(int index) const {
  return index >= 1 && index <= Count() ? nodes_[static_cast<size_t>(index - 1)].key : std::wstring();
}

std::wstring TreeView::TextAt(int index) const {
  return index >= 1 && index <= Count() ? nodes_[static_cast<size_t>(index - 1)].text : std::wstring();
}

void TreeView::SetForeColor(const std::wstring& key, COLORREF colour) {
  const int node = Find(key);
  if (node < 0) return;
  Node& n = nodes_[static_cast<size_t>(node)];
  n.colour = colour;
  RECT bounds{};
  // The control gives no rectangle for an item that is not visible; the stored colour is then used
  // when the item is next drawn.
  if (n.item && ItemRect(hwnd_, n.item, false, bounds)) InvalidateRect(hwnd_, &bounds, TRUE);
}

COLORREF TreeView::ForeColor(const std::wstring& key) const {
  const int node = Find(key);
  return node < 0 ? CLR_DEFAULT : nodes_[static_cast<size_t>(node)].colour;
}

bool TreeView::CustomDraw(NMTVCUSTOMDRAW* draw, LRESULT* result) const {
  *result = CDRF_DODEFAULT;
  // The control announces single items only if this first stage asks for it; without that answer
  // no node colour would be applied.
  if (draw->nmcd.dwDrawStage == CDDS_PREPAINT) {
    *result = CDRF_NOTIFYITEMDRAW;
  } else if (draw->nmcd.dwDrawStage == CDDS_ITEMPREPAINT) {
    const int node = NodeOf(reinterpret_cast<HTREEITEM>(draw->nmcd.dwItemSpec));
    // A selected node keeps the control's own text colour, which goes with the highlight behind
    // it.
    if (node >= 0 && nodes_[static_cast<size_t>(node)].colour != CLR_DEFAULT &&
        !(draw->nmcd.uItemState & CDIS_SELECTED))
      draw->clrText = nodes_[static_cast<size_t>(node)].colour;
  }
  return true;
}

std::wstring TreeView::Text(const std::wstring& key) const {
  const int node = Find(key);
  return node < 0 ? std::wstring() : nodes_[static_cast<size_t>(node)].text;
}

void TreeView::SetText(const std::wstring& key, const std::wstring& text) {
  const int node = Find(key);
  if (node < 0) return;
  Node& n = nodes_[static_cast<size_t>(node)];
  n.text = text;
  if (!n.item) return;
  TVITEMW change{};
  change.mask = TVIF_TEXT;
  change.hItem = n.item;
  // The item goes on asking for its text instead of holding a copy, so n.text must already be the
  // new one.
  change.pszText = LPSTR_TEXTCALLBACKW;
  SendMessageW(hwnd_, TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&change));
}

std::wstring TreeView::ParentKey(const std::wstring& key) const {
  const int node = Find(key);
  if (node < 0) return {};
  const int parent = nodes_[static_cast<size_t>(node)].parent;
  return parent < 0 ? std::wstring() : nodes_[static_cast<size_t>(parent)].key;
}

std::vector<std::wstring> TreeView::ChildKeys(const std::wstring& key) const {
  std::vector<std::wstring> children;
  const int node = Find(key);
  if (node < 0) return children;
  for (int child : nodes_[static_cast<size_t>(node)].children) children.push_back(nodes_[static_cast<size_t>(child)].key);
  return children;
}

void TreeView::Expand(const std::wstring& key, bool expand) {
  const int node = Find(key);
  if (!ShowItem(node)) return;
  // The control cannot expand an item without child items, so they are created first.
  if (expand) ShowChildren(node);
  SendMessageW(hwnd_, TVM_EXPAND, expand ? TVE_EXPAND : TVE_COLLAPSE,
               reinterpret_cast<LPARAM>(nodes_[static_cast<size_t>(node)].item));
}

bool TreeView::ShowNode(const std::wstring& key, RECT& label) {
  const int node = Find(key);
  if (!ShowItem(node)) return false;
  HTREEITEM item = nodes_[static_cast<size_t>(node)].item;
  // Scrolling comes before measuring, because it moves the label and an item out of view has no
  // rectangle.
  SendMessageW(hwnd_, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(item));
  return ItemRect(hwnd_, item, true, label);
}

bool TreeView::Expanded(const std::wstring& key) const {
  const int node = Find(key);
  HTREEITEM item = node < 0 ? nullptr : nodes_[static_cast<size_t>(node)].item;
  return item && (SendMessageW(hwnd_, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(item), TVIS_EXPANDED) & TVIS_EXPANDED);
}

std::wstring TreeView::SelectedKey() const { return KeyOf(Selected()); }

std::wstring TreeView::SelectedText() const {
  const int node = NodeOf(Selected());
  return node < 0 ? std::wstring() : nodes_[static_cast<size_t>(node)].text;
}

void TreeView::SetSelectedKey(const std::wstring& key) {
  const int node = Find(key);
  if (!ShowItem(node)) return;
  HTREEITEM item = nodes_[static_cast<size_t>(node)].item;
  // Selecting the node that is already selected ends here, without running the handler.
  if (item == Selected()) return;
  {
    WriteScope quiet(*this);
    SendMessageW(hwnd_, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item));
    SendMessageW(hwnd_, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(item));
  }
  // Runs after the scope has closed: the control's own notification was kept quiet, so the handler
  // runs once, and selection changes made inside it are reported as usual.
  RunHandler({"tree selection", hwnd_}, onSelectionChanged);
}

bool TreeView::OnNotify(NMHDR* header, LRESULT* result) {
  auto* tree = reinterpret_cast<NMTREEVIEWW*>(header);
  switch (header->code) {
    case NM_CUSTOMDRAW:
      return CustomDraw(reinterpret_cast<NMTVCUSTOMDRAW*>(header), result);
    case TVN_GETDISPINFOW: {
      auto& item = reinterpret_cast<NMTVDISPINFOW*>(header)->item;
      const int node = NodeOf(item.hItem);
      if ((item.mask & TVIF_TEXT) && item.pszText && item.cchTextMax > 0) {
        const std::wstring& text = node < 0 ? std::wstring() : nodes_[static_cast<size_t>(node)].text;
        // The buffer size includes the terminator: with room for 260 characters, a text of 300 is
        // cut to 259.
        const size_t length = std::min(text.size(), static_cast<size_t>(item.cchTextMax - 1));
        std::copy_n(text.data(), length, item.pszText);
        item.pszText[length] = L'\0';
      }
      return true;
    }
    case TVN_ITEMEXPANDINGW:
      if (tree->action & TVE_EXPAND) {
        // The children get their items before the node opens, so the control has something to
        // show.
        const int node = NodeOf(tree->itemNew.hItem);
        if (node >= 0) ShowChildren(node);
      }
      *result = FALSE;
      return true;
    case TVN_SELCHANGEDW:
      // A change to no item at all is not reported as a selection.
      if (Writing() || !tree->itemNew.hItem) return true;
      RunHandler({"tree selection", hwnd_}, onSelectionChanged);
      // Mouse clicks are left to WatchClicks, which also sees clicks on the node already selected;
      // handling them here too would report a click twice.
      if (tree->action == TVC_BYKEYBOARD)
        RunHandler({"tree node click", hwnd_}, onNodeClick, KeyOf(tree->itemNew.hItem));
      return true;
    case TVN_ITEMEXPANDEDW:
      if (tree->action & TVE_EXPAND) RunHandler({"tree node expand", hwnd_}, onExpand, KeyOf(tree->itemNew.hItem));
      return true;
    default:
      return false;
  }
}

}  // namespace tovimo::ui
