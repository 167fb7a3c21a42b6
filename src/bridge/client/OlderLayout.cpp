/*
 * Finds a line's sender in the older client's nick list and posts the red-dot command for matching
 * words. It takes two calls of vbFind: one with an empty text reads the nicks and leaves the
 * sender's row number in TargetNick, and a later one with a text searches the words and relies on
 * that number. Before each command the row is checked against the sender, read again and selected.
 */
#include "bridge/client/OlderLayout.h"

#include "bridge/client/ClientCommandIds.h"
#include "bridge/client/ClientTexts.h"
#include "bridge/client/NickList.h"
#include "bridge/richtext/TextCase.h"
#include "bridge/roomtext/NickKey.h"
#include "bridge/roomtext/RowNumber.h"

namespace bridge {

namespace {

HWND Child(HWND parent, const wchar_t* className) {
  // A null parent must stop here, since FindWindowExW would take it as the desktop and search
  // top-level windows.
  return parent ? FindWindowExW(parent, nullptr, className, nullptr) : nullptr;
}

HWND FindOlderRoomWindow(const RoomState& state) {
  if (state.RoomTitle.empty()) return nullptr;
  return FindWindowW(kOlderRoomWindowClass, state.RoomTitle.c_str());
}

// The red dot acts on the row the client has selected: that row must be the sender's, read again just now.
bool SelectSenderInClient(const RoomState& nicks, const std::wstring& sender) {
  const auto row = ParseRowNumber(nicks.TargetNick);
  if (sender.empty() || !row || *row >= static_cast<int>(nicks.RoomNicks.size())) return false;
  // This compares keys with the nicks as copied; SelectNickInRoom then compares the copy with what
  // the client shows now.
  if (NickKey(nicks.RoomNicks[*row]) != NickKey(sender)) return false;
  return SelectNickInRoom(getNickListHwnd(nicks), nicks) == NickSelection::Selected;
}

void ReadSenderRow(RoomState& state, const std::wstring& lineSender) {
  ClearRoomNicks(state);
  GetListviewItem(state, getNickListHwnd(state));
  const int row = FindNickRow(state.RoomNicks, lineSender);
  if (row < 0) {
    // Without a match the number of an earlier sender must not stay behind.
    state.TargetNick.clear();
    return;
  }
  ChooseRoomNick(state, row);
  // Written after ChooseRoomNick, so that the row number is what TargetNick holds in the end.
  state.TargetNick = std::to_wstring(row);
}

}  // namespace

HWND getNickListHwnd(const RoomState& state) {
  HWND window = FindOlderRoomWindow(state);
  // A level that is not found leaves window null, which ends the loop and makes the result null.
  for (int depth = 0; depth < 3 && window; ++depth) window = Child(window, kSplitterClass);
  return Child(Child(window, kOlderNickListHostClass), kListViewClass);
}

bool vbFind(RoomState& state, const std::vector<std::wstring>& words, const std::wstring& lineSender,
            VbFindScratch& scratch, const std::wstring& text, int& start) {
  if (start < 0) start = 0;
  if (text.empty()) {
    ReadSenderRow(state, lineSender);
    start = 1;
    return false;
  }
  // RoomNicks is emptied row by row below; the sender's row is checked against the nicks as read.
  const RoomState nicksAsRead = state;
  const std::wstring wanted = ToLowerText(text);
  bool found = false;
  // With start 1 and four words, rows 1 to 3 are searched and up to three entries leave the front
  // of secondList, whether or not a row matches.
  for (std::size_t row = static_cast<std::size_t>(start); row < words.size(); ++row) {
    if (ToLowerText(words[row]).find(wanted) != std::wstring::npos) {
      found = true;
      if (SelectSenderInClient(nicksAsRead, lineSender)) {
        PostMessageW(FindOlderRoomWindow(state), WM_COMMAND, CmdRedDotUser, 0);
      }
    }
    ClearRoomNicks(state);
    if (!scratch.secondList.empty()) scratch.secondList.erase(scratch.secondList.begin());
    scratch.text = lineSender;
  }
  // After any pass text equals lineSender and is cleared here; without a pass, a different text
  // stays.
  if (scratch.text == lineSender) scratch.text.clear();
  return found;
}

}  // namespace bridge
