#pragma once
// Lets the user pick a file-system folder in the shell's folder dialog.

#include <windows.h>

#include <shlobj.h>

#include <string>

namespace shell {

class FolderChooser {
public:
    // The chosen folder's full path; empty when the user cancels or the choice has no file-system path.
    std::wstring BrowseForFolder(HWND hwnd);
};

// The file-system path of a shell item, empty when it has none; the item is freed either way.
std::wstring TakeFolderPath(PIDLIST_ABSOLUTE item);

}  // namespace shell
