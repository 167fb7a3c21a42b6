#pragma once
// Rows of a list view that lives in another process, read and selected through memory allocated in that
// process. Rows are read as the list holds them, in Unicode, up to 254 characters (255 where the list leaves out
// the terminating zero). The item record uses this build's own layout: the 32-bit program serves the 32-bit client.
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace bridge {

// Every row's text in row order; empty when the owning process cannot be opened.
std::vector<std::wstring> ReadListViewRows(HWND list);
// One row's text; nothing when the process cannot be opened or the row does not exist.
std::optional<std::wstring> ReadListViewRow(HWND list, int row);
// Selects and focuses a row; false when the process cannot be opened or the list refused.
bool SelectListViewRow(HWND list, int row);

}  // namespace bridge
