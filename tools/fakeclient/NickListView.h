#pragma once
#include <windows.h>

#include <string>
#include <vector>

namespace fakeclient {

HWND CreateNickListView(HWND parent, RECT area);
void SetNickRows(HWND list, const std::vector<std::wstring>& rows);
bool SelectNickRow(HWND list, int row);
// The text of the selected row; empty when none is selected.
std::wstring SelectedNick(HWND list);

}  // namespace fakeclient
