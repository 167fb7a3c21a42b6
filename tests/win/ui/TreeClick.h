#pragma once
// A person's click on a tree node: the left button goes down and comes up over the node's label.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "ui/TreeView.h"

inline void ClickTreeNode(tovimo::ui::TreeView& tree, const std::wstring& key) {
  RECT label{};
  ASSERT_TRUE(tree.ShowNode(key, label));
  const LPARAM at = MAKELPARAM((label.left + label.right) / 2, (label.top + label.bottom) / 2);
  // The tree watches for the button's release while it checks for a drag, so the release waits in the queue.
  PostMessageW(tree.hwnd(), WM_LBUTTONUP, 0, at);
  SendMessageW(tree.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, at);
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
}
