#pragma once
// The older client, whose room window has its own class and keeps its nick list under three splitters.
#include <windows.h>

#include <string>
#include <vector>

#include "bridge/client/RoomState.h"

namespace bridge {

// The nick list of the older room window titled RoomTitle, or nullptr.
HWND getNickListHwnd(const RoomState& state);

// The main window's scratch fields that vbFind writes as it goes through the word list.
struct VbFindScratch {
  std::vector<std::wstring> secondList;
  std::wstring text;
};

// With an empty text: reads the older room's nicks into RoomNicks, chooses the row showing lineSender,
// makes its row number the TargetNick and sets start to 1. Otherwise goes through words from row start
// (below 0: from 0) and returns whether a row contains text, letter case ignored; for each such row the
// older room gets "red dot", but only once the row TargetNick names has been read again in the client,
// still shows lineSender, and has been selected there.
bool vbFind(RoomState& state, const std::vector<std::wstring>& words, const std::wstring& lineSender,
            VbFindScratch& scratch, const std::wstring& text, int& start);

}  // namespace bridge
