/*
 * Turns list operations into messages whose numbers come from the table the derived control passed
 * in, so one body serves both kinds of list. Without a window, reads give -1, 0 or empty text and
 * changes do nothing.
 */
#include "ui/ItemList.h"

#include "ui/Handler.h"

namespace tovimo::ui {

int ItemList::AddItem(const std::wstring& text, int index) {
  if (!hwnd_) return -1;
  const LPARAM entry = reinterpret_cast<LPARAM>(text.c_str());
  return static_cast<int>(index < 0 ? SendMessageW(hwnd_, messages_.add, 0, entry)
                                    : SendMessageW(hwnd_, messages_.insert, index, entry));
}

void ItemList::RemoveItem(int index) {
  if (hwnd_) SendMessageW(hwnd_, messages_.remove, index, 0);
}

int ItemList::Count() const { return hwnd_ ? static_cast<int>(SendMessageW(hwnd_, messages_.count, 0, 0)) : 0; }

// Both controls answer a failed request with -1 (LB_ERR, CB_ERR).
std::wstring ItemList::Item(int index) const {
  if (!hwnd_) return {};
  LRESULT length = SendMessageW(hwnd_, messages_.textLength, index, 0);
  if (length < 0) return {};
  // One extra place for the null the control writes: an entry of 5 characters gets 6 places and is
  // cut back to 5 below.
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  LRESULT copied = SendMessageW(hwnd_, messages_.text, index, reinterpret_cast<LPARAM>(text.data()));
  text.resize(copied < 0 ? 0 : static_cast<size_t>(copied));
  return text;
}

int ItemList::SelectedIndex() const {
  return hwnd_ ? static_cast<int>(SendMessageW(hwnd_, messages_.selected, 0, 0)) : -1;
}

void ItemList::SetSelectedIndex(int index) {
  // Leaving early on an unchanged index also stops a handler that sets the same index again from
  // calling itself forever.
  if (!hwnd_ || index < -1 || index >= Count() || index == SelectedIndex()) return;
  {
    WriteScope quiet(*this);
    SendMessageW(hwnd_, messages_.select, index, 0);
  }
  RunHandler({messages_.selectionEvent, hwnd_}, onSelectionChanged);
}

}  // namespace tovimo::ui
