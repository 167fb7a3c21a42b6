/*
 * Builds and tracks the room windows. RegisterRoomClasses has to run first, since it stores the
 * module instance and registers the window classes that the later window creation uses. OpenRoom
 * then adds a Room to the shared list, creates its top-level window and lets BuildRoom nest the
 * child windows for the layout, storing the handles of the boxes in the Room. Messages to a room's
 * window arrive in RoomProc, which finds the Room again through RoomOfWindow and either records a
 * command or closes the room. The title is the key by which rooms are found and closed.
 */
#include "Rooms.h"

#include <richedit.h>

#include <list>

#include "AnswerTime.h"
#include "HistoryBox.h"
#include "InputBox.h"
#include "NickListView.h"
#include "Records.h"
#include "StandInTexts.h"

namespace fakeclient {

namespace {

// The chat pane is narrow, so long messages wrap over several display lines as in the client.
constexpr int kRoomWidth = 520;
constexpr int kRoomHeight = 520;
constexpr int kChatWidth = 300;
constexpr int kCaptionHeight = 20;
constexpr int kInputHostHeight = 100;
constexpr int kMembersWidth = kRoomWidth - kChatWidth;
constexpr int kDecoyHeight = 100;

// A list rather than a vector: OpenRoom and FindRoom hand out pointers to elements, and these must
// survive other rooms being added or erased. A pointer goes stale only when its own room is
// closed.
std::list<Room> rooms;
std::wstring ownNick = kDefaultOwnNick;
HINSTANCE moduleInstance = nullptr;

// Each new child goes below its earlier siblings, so the child order is the order of creation.
HWND Child(HWND parent, const wchar_t* className, int x, int y, int width, int height, DWORD style = 0) {
  HWND window = CreateWindowExW(0, className, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | style, x, y, width,
                                height, parent, nullptr, moduleInstance, nullptr);
  SetWindowPos(window, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  return window;
}

HWND RichEdit(HWND parent, int x, int y, int width, int height, DWORD style) {
  return Child(parent, RICHEDIT_CLASSW, x, y, width, height,
               WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL | style);
}

// The pane anchor's two hosts: the input dialog (a toolbar box, then the input box) and the history.
void BuildChatPanes(Room& room, HWND anchor, int height) {
  // BuildRoom passes 520 - 20 = 500, so the history takes the top 400 pixels and the input host
  // the 100 below it.
  const int historyHeight = height - kInputHostHeight;
  // Created before the history host although it sits lower on the screen, so it comes first among
  // the anchor's children.
  HWND inputHost = Child(anchor, kPaneHostClass, 0, historyHeight, kChatWidth, kInputHostHeight);
  HWND historyHost = Child(anchor, kPaneHostClass, 0, 0, kChatWidth, historyHeight);
  HWND inputDialog = Child(inputHost, WC_DIALOG, 0, 0, kChatWidth, kInputHostHeight);
  Child(inputDialog, RICHEDIT_CLASSW, 0, 0, kChatWidth, 24, ES_READONLY);
  room.input = RichEdit(inputDialog, 0, 26, kChatWidth, kInputHostHeight - 26, 0);
  HWND historyDialog = Child(historyHost, WC_DIALOG, 0, 0, kChatWidth, historyHeight);
  room.history = RichEdit(historyDialog, 0, 0, kChatWidth, historyHeight, ES_READONLY | WS_VSCROLL);
  TimeAnswers(room.history);
  MakeInputBox(room.input);
  // After the input box's own procedure: its answer to the program's Enter (the send) is timed too.
  TimeAnswers(room.input);
}

// Plain puts the nick list in one tree window over the full height. Otherwise the 520 pixels are
// split between two containers, 100 for the decoy and 420 for the real list, and room.nicks refers
// to the second.
void BuildMembers(Room& room, HWND s5, RoomLayout layout) {
  if (layout == RoomLayout::Plain) {
    HWND members = Child(s5, kMemberTreeClass, 0, 0, kMembersWidth, kRoomHeight);
    room.nicks = CreateNickListView(members, RECT{0, 0, kMembersWidth, kRoomHeight});
    return;
  }
  // The first container holds a list of its own that is not the nick list.
  HWND first = Child(s5, kPaneContainerClass, 0, 0, kMembersWidth, kDecoyHeight);
  HWND decoyFrame = Child(first, kPlainPaneClass, 0, 0, kMembersWidth, kDecoyHeight);
  SetNickRows(CreateNickListView(decoyFrame, RECT{0, 0, kMembersWidth, kDecoyHeight}), {L"decoy"});
  HWND second = Child(s5, kPaneContainerClass, 0, kDecoyHeight, kMembersWidth, kRoomHeight - kDecoyHeight);
  HWND members = Child(second, kPlainPaneClass, 0, 0, kMembersWidth, kRoomHeight - kDecoyHeight);
  room.nicks = CreateNickListView(members, RECT{0, 0, kMembersWidth, kRoomHeight - kDecoyHeight});
}

// Leaves room.input and room.history null, so code that takes a Room has to expect that for this
// layout.
void BuildOlderRoom(Room& room) {
  HWND splitter = room.window;
  for (int depth = 0; depth < 3; ++depth) splitter = Child(splitter, kSplitterClass, 0, 0, kRoomWidth, kRoomHeight);
  // A list ahead of the host, straight under the splitter, that is not the nick list.
  SetNickRows(CreateNickListView(splitter, RECT{0, 0, kMembersWidth, kDecoyHeight}), {L"decoy"});
  HWND host = Child(splitter, kOlderNickListHostClass, 0, kDecoyHeight, kMembersWidth, kRoomHeight - kDecoyHeight);
  room.nicks = CreateNickListView(host, RECT{0, 0, kMembersWidth, kRoomHeight - kDecoyHeight});
}

void BuildRoom(Room& room, RoomLayout layout) {
  if (layout == RoomLayout::Older) {
    BuildOlderRoom(room);
    return;
  }
  HWND splitter = room.window;
  for (int depth = 0; depth < 4; ++depth) splitter = Child(splitter, kSplitterClass, 0, 0, kRoomWidth, kRoomHeight);
  // Without a container the innermost splitter gets three children in this order: caption, anchor
  // and members' splitter. With one, caption and anchor move down into the container's pane, and
  // the splitter has just the container and the members' splitter.
  HWND paneParent = splitter;
  if (layout == RoomLayout::Container) {
    HWND container = Child(splitter, kPaneContainerClass, 0, 0, kChatWidth, kRoomHeight);
    paneParent = Child(container, kPlainPaneClass, 0, 0, kChatWidth, kRoomHeight);
  }
  Child(paneParent, kPlainPaneClass, 0, 0, kChatWidth, kCaptionHeight);
  HWND anchor = Child(paneParent, kPlainPaneClass, 0, kCaptionHeight, kChatWidth, kRoomHeight - kCaptionHeight);
  HWND s5 = Child(splitter, kSplitterClass, kChatWidth, 0, kMembersWidth, kRoomHeight);
  BuildChatPanes(room, anchor, kRoomHeight - kCaptionHeight);
  BuildMembers(room, s5, layout);
}

// Serves both room window classes. While CreateWindowExW is still running, room.window is not set
// yet, so RoomOfWindow can't find the new room by its handle; messages of that phase go to
// DefWindowProcW.
LRESULT CALLBACK RoomProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND) {
    Room* room = RoomOfWindow(window);
    // The selected nick is read now, while the command is handled, so a later change of selection
    // doesn't alter the record. LOWORD keeps the command id and drops the notification code in the
    // high word.
    if (room) Commands().push_back(CommandRecord{LOWORD(wParam), room->title, SelectedNick(room->nicks)});
    return 0;
  }
  if (message == WM_CLOSE) {
    // The copy keeps the argument valid while CloseRoom erases the Room that owns the original
    // title. CloseRoom also destroys the window, so the message must not go on to DefWindowProcW,
    // which would destroy it again.
    if (Room* room = RoomOfWindow(window)) CloseRoom(std::wstring(room->title));
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

void RegisterClass(const wchar_t* name, WNDPROC proc) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = proc;
  wc.hInstance = moduleInstance;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  // Windows takes a system colour plus one as a background brush; the one keeps colour 0 apart
  // from a null brush.
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = name;
  RegisterClassExW(&wc);
}

}  // namespace

void RegisterRoomClasses(HINSTANCE instance) {
  moduleInstance = instance;
  // The library registers the rich edit class when it loads, and it stays loaded because rooms may
  // be opened at any later time. Without it the input and history boxes could not be created.
  LoadLibraryW(L"riched20.dll");
  RegisterClass(kRoomWindowClass, RoomProc);
  RegisterClass(kOlderRoomWindowClass, RoomProc);
  for (const wchar_t* name : {kSplitterClass, kPaneContainerClass, kPaneHostClass, kMemberTreeClass, kPlainPaneClass,
                              kOlderNickListHostClass}) {
    RegisterClass(name, DefWindowProcW);
  }
}

Room* OpenRoom(std::wstring_view title, RoomLayout layout) {
  // A title that is already open gives back the existing room, and the layout asked for is then
  // ignored.
  if (Room* open = FindRoom(title)) return open;
  Room& room = rooms.emplace_back();
  room.title = title;
  // The constants describe the client area. AdjustWindowRect grows the rectangle by the borders
  // and caption, so the children still have the full 520 by 520 pixels.
  RECT frame{0, 0, kRoomWidth, kRoomHeight};
  AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW, FALSE);
  const wchar_t* windowClass = layout == RoomLayout::Older ? kOlderRoomWindowClass : kRoomWindowClass;
  room.window = CreateWindowExW(0, windowClass, room.title.c_str(), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                                CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top,
                                nullptr, nullptr, moduleInstance, nullptr);
  BuildRoom(room, layout);
  // Shown without being activated, so opening a room doesn't take the focus from the window the
  // user is in.
  ShowWindow(room.window, SW_SHOWNOACTIVATE);
  return &room;
}

Room* FindRoom(std::wstring_view title) {
  for (auto& room : rooms) {
    if (room.title == title) return &room;
  }
  return nullptr;
}

Room* RoomOfWindow(HWND anyWindowInside) {
  // GA_ROOT climbs the parent chain to the top-level window, so a box nested deep in the splitters
  // finds its room as well as the room's own window does.
  HWND top = GetAncestor(anyWindowInside, GA_ROOT);
  for (auto& room : rooms) {
    if (room.window == top) return &room;
  }
  return nullptr;
}

void CloseRoom(std::wstring_view title) {
  for (auto it = rooms.begin(); it != rooms.end(); ++it) {
    if (it->title == title) {
      // Destroyed before the erase, because the windows receive their last messages during this
      // call and RoomOfWindow can still find the Room then. DestroyWindow works only on the thread
      // that created the window. An unknown title changes nothing.
      DestroyWindow(it->window);
      rooms.erase(it);
      return;
    }
  }
}

const std::wstring& OwnNick() { return ownNick; }

void SetOwnNick(std::wstring nick) { ownNick = std::move(nick); }

}  // namespace fakeclient
