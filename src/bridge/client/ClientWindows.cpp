/*
 * Finds the client's windows by class name and sibling order. The input and history boxes are both
 * reached from one anchor under the fourth nested splitter, the nick list from the fifth. The
 * local helpers turn a null window into a null result, so lookups chain without a check at each
 * step.
 */
#include "bridge/client/ClientWindows.h"

#include <string>

#include "bridge/client/ClientTexts.h"

namespace bridge {

namespace {

// A null parent would make FindWindowExW search the desktop's children, so a broken chain could
// end in an unrelated window.
HWND Child(HWND parent, const wchar_t* className, HWND after = nullptr) {
  return parent ? FindWindowExW(parent, after, className, nullptr) : nullptr;
}

HWND FirstChild(HWND window) { return window ? GetWindow(window, GW_CHILD) : nullptr; }

HWND NextSibling(HWND window) { return window ? GetWindow(window, GW_HWNDNEXT) : nullptr; }

HWND NestedSplitter(HWND room, int depth) {
  HWND window = room;
  for (int i = 0; i < depth && window; ++i) window = Child(window, kSplitterClass);
  return window;
}

// Both room layouts: with and without the pane container.
HWND PaneAnchor(HWND room) {
  HWND s4 = NestedSplitter(room, 4);
  if (!s4) return nullptr;
  HWND container = Child(s4, kPaneContainerClass);
  // The anchor is the sibling after p, which is the container's grandchild or, without a
  // container, the splitter's first child.
  HWND p = container ? FirstChild(FirstChild(container)) : FirstChild(s4);
  return NextSibling(p);
}

}  // namespace

HWND FindRoomWindow(std::wstring_view title) {
  if (title.empty()) return nullptr;
  return FindWindowW(kRoomWindowClass, std::wstring(title).c_str());
}

HWND FindClientMainWindow() { return FindWindowW(kClientMainWindowClass, nullptr); }

HWND FindRoomInputBox(HWND room) {
  HWND dialog = Child(Child(PaneAnchor(room), kPaneHostClass), kPaneDialogClass);
  HWND first = Child(dialog, kRichEditClass);
  // The input box is the second rich edit; one alone gives nullptr.
  return first ? Child(dialog, kRichEditClass, first) : nullptr;
}

HWND FindRoomHistoryBox(HWND room) {
  HWND anchor = PaneAnchor(room);
  HWND firstHost = Child(anchor, kPaneHostClass);
  HWND secondHost = firstHost ? Child(anchor, kPaneHostClass, firstHost) : nullptr;
  return Child(Child(secondHost, kPaneDialogClass), kRichEditClass);
}

HWND FindRoomNickList(HWND room) {
  HWND s5 = NestedSplitter(room, 5);
  if (!s5) return nullptr;
  HWND container = Child(s5, kPaneContainerClass);
  // With containers, the list is under the second one.
  HWND members = container ? FirstChild(Child(s5, kPaneContainerClass, container)) : Child(s5, kMemberTreeClass);
  return Child(members, kListViewClass);
}

}  // namespace bridge
