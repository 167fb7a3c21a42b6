/*
 * Shows the shell's folder dialog and turns the item it returns into a path; cancelling gives an
 * empty one.
 */
#include "shell/folder/FolderChooser.h"

#include <objbase.h>

#include "shell/folder/FolderTexts.h"

namespace shell {

std::wstring TakeFolderPath(PIDLIST_ABSOLUTE item) {
    if (!item) return {};
    wchar_t path[MAX_PATH] = {};
    if (!SHGetPathFromIDListW(item, path)) path[0] = L'\0';
    CoTaskMemFree(item);
    return path;
}

std::wstring FolderChooser::BrowseForFolder(HWND hwnd) {
    // The dialog needs COM on this thread; balance only an initialisation made here.
    HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    BROWSEINFOW info = {};
    info.hwndOwner = hwnd;
    info.lpszTitle = kBrowseForFolderTitle;
    info.ulFlags = BIF_RETURNONLYFSDIRS;
    std::wstring path = TakeFolderPath(SHBrowseForFolderW(&info));
    // S_FALSE also counts as success and needs its own CoUninitialize. A failure such as
    // RPC_E_CHANGED_MODE added nothing to balance.
    if (SUCCEEDED(com)) CoUninitialize();
    return path;
}

}  // namespace shell
