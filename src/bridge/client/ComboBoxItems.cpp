/*
 * Copies a combo box's items out by message, asking for the count, then each item's length and
 * text.
 */
#include "bridge/client/ComboBoxItems.h"

namespace bridge {

std::vector<std::wstring> ReadComboBoxItems(HWND window) {
  std::vector<std::wstring> items;
  const LRESULT count = SendMessageW(window, CB_GETCOUNT, 0, 0);
  // A failed count is CB_ERR, -1, so the loop makes no pass.
  for (LRESULT i = 0; i < count; ++i) {
    const LRESULT length = SendMessageW(window, CB_GETLBTEXTLEN, i, 0);
    if (length == CB_ERR) return {};
    // The length leaves out the terminating zero that CB_GETLBTEXT writes.
    std::wstring text(length + 1, L'\0');
    const LRESULT copied = SendMessageW(window, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text.data()));
    if (copied == CB_ERR) return {};
    text.resize(copied);
    items.push_back(std::move(text));
  }
  return items;
}

}  // namespace bridge
