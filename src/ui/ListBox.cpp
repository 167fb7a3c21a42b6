#include "ui/ListBox.h"

#include <commctrl.h>

#include "ui/Handler.h"
#include "ui/Subclass.h"

namespace tovimo::ui {
namespace {

// The messages through which the user moves a list: its own scroll bar, the wheel, keys (arrows, pages,
// type-ahead letters) and the mouse dragging past an edge.
bool IsUserScroll(UINT msg) {
  switch (msg) {
    case WM_VSCROLL:
    case WM_MOUSEWHEEL:
    case WM_KEYDOWN:
    case WM_CHAR:
    case WM_LBUTTONDOWN:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
    case WM_TIMER:
      return true;
    default:
      return false;
  }
}

constexpr ItemList::Messages kListMessages{.add = LB_ADDSTRING,
                                           .insert = LB_INSERTSTRING,
                                           .remove = LB_DELETESTRING,
                                           .count = LB_GETCOUNT,
                                           .textLength = LB_GETTEXTLEN,
                                           .text = LB_GETTEXT,
                                           .selected = LB_GETCURSEL,
                                           .select = LB_SETCURSEL,
                                           .selectionEvent = "list box selection"};

}  // namespace

ListBox::ListBox() : ItemList(kListMessages) {}

bool ListBox::Create(const CreateArgs& args) {
  DWORD style = WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | args.style;
  if (args.sorted) style |= LBS_SORT;
  if (!CreateWindowFor({L"LISTBOX", style, WS_EX_CLIENTEDGE, args.parent, args.bounds, std::wstring()}))
    return false;
  // A list box scrolls itself and tells its parent nothing: it is subclassed to see its top row move.
  return Subclass(hwnd_, ScrollProc, 0, 0);
}

void ListBox::Clear() {
  if (hwnd_) SendMessageW(hwnd_, LB_RESETCONTENT, 0, 0);
}

std::wstring ListBox::Text() const {
  int index = SelectedIndex();
  return index < 0 ? std::wstring() : Item(index);
}

bool ListBox::SetText(const std::wstring& text) {
  for (int i = 0, n = Count(); i < n; ++i) {
    if (Item(i) == text) {
      SetSelectedIndex(i);
      return true;
    }
  }
  return false;
}

int ListBox::FindPrefix(const std::wstring& prefix) const {
  if (!hwnd_ || prefix.empty()) return -1;
  LRESULT found = SendMessageW(hwnd_, LB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(prefix.c_str()));
  return found == LB_ERR ? -1 : static_cast<int>(found);
}

int ListBox::TopIndex() const { return hwnd_ ? static_cast<int>(SendMessageW(hwnd_, LB_GETTOPINDEX, 0, 0)) : 0; }

void ListBox::SetTopIndex(int index) {
  if (hwnd_) SendMessageW(hwnd_, LB_SETTOPINDEX, index, 0);
}

bool ListBox::OnCommand(WORD code) {
  if (code == LBN_SELCHANGE) {
    if (!Writing()) RunHandler({"list box selection", hwnd_}, onSelectionChanged);
    return true;
  }
  if (code == LBN_DBLCLK) {
    RunHandler({"list box double click", hwnd_}, onDoubleClick);
    return true;
  }
  return false;
}

LRESULT CALLBACK ListBox::ScrollProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
  if (msg == WM_NCDESTROY) Unsubclass(hwnd, ScrollProc, 0);
  // Only ListBox windows carry this subclass; a window whose object is gone has no control any more.
  auto box = [hwnd] { return static_cast<ListBox*>(FromHwnd(hwnd)); };
  if (!IsUserScroll(msg) || !box()) return CallNextProcedure(hwnd, msg, wParam, lParam);
  const int top = box()->TopIndex();
  const LRESULT result = CallNextProcedure(hwnd, msg, wParam, lParam);
  if (ListBox* after = box(); after && after->TopIndex() != top) RunHandler({"list box scroll", hwnd}, after->onScroll);
  return result;
}

}  // namespace tovimo::ui
