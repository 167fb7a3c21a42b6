#pragma once
// A person's choice in a combo box: the mouse on the item in the dropped list, or the arrow keys. Both send the
// messages the person's hand sends, so the box notifies in its own order (on Windows and in Wine the selection
// change comes before an editable box's field shows the chosen item).
#include <gtest/gtest.h>
#include <windows.h>

inline void PumpComboMessages() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

// Drops the list, scrolls it to show the row, and presses and releases the left button over the row.
inline void PickInDroppedList(HWND combo, int row) {
  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  ASSERT_TRUE(GetComboBoxInfo(combo, &info));
  SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
  PumpComboMessages();
  ASSERT_TRUE(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0)) << "the list did not drop";
  const HWND list = info.hwndList;
  SendMessageW(list, LB_SETTOPINDEX, static_cast<WPARAM>(row), 0);
  RECT item{};
  ASSERT_NE(SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item)), LB_ERR);
  const LPARAM at = MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
  SendMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageW(list, WM_LBUTTONUP, 0, at);
  PumpComboMessages();
}

// Presses the down or up arrow in the box (its edit field when it has one) until the row is selected.
inline void PickWithArrowKeys(HWND combo, int row) {
  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  ASSERT_TRUE(GetComboBoxInfo(combo, &info));
  const HWND target = info.hwndItem && info.hwndItem != combo ? info.hwndItem : combo;
  const int count = static_cast<int>(SendMessageW(combo, CB_GETCOUNT, 0, 0));
  ASSERT_LT(row, count) << "not listed";
  for (int step = 0; step <= count; ++step) {
    const int at = static_cast<int>(SendMessageW(combo, CB_GETCURSEL, 0, 0));
    if (at == row) return;
    const WPARAM key = at < row ? VK_DOWN : VK_UP;
    PostMessageW(target, WM_KEYDOWN, key, 1);
    PostMessageW(target, WM_KEYUP, key, 0xC0000001);
    PumpComboMessages();
  }
  ADD_FAILURE() << "the arrow keys did not reach the row";
}
