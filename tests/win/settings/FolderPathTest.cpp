/*
 * Checks that TakeFolderPath turns a shell item into its folder's path, and gives empty text for a
 * virtual folder and for null.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <shlobj.h>

#include "shell/folder/FolderChooser.h"

namespace shell {
namespace {

TEST(FolderPath, AFolderItemGivesItsFullPath) {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    // The process id keeps test runs at the same time from sharing a folder.
    std::wstring folder = std::wstring(temp) + L"tovimo-folder-" + std::to_wstring(GetCurrentProcessId());
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    PIDLIST_ABSOLUTE item = ILCreateFromPathW(folder.c_str());
    ASSERT_NE(item, nullptr);
    std::wstring path = TakeFolderPath(item);
    RemoveDirectoryW(folder.c_str());
    // Compared without case, so a path spelled with other capitals still counts as the same
    // folder.
    EXPECT_EQ(CompareStringOrdinal(path.c_str(), -1, folder.c_str(), -1, TRUE), CSTR_EQUAL) << path;
}

TEST(FolderPath, AnItemWithoutAFileSystemPathGivesEmptyText) {
    PIDLIST_ABSOLUTE computer = nullptr;
    ASSERT_EQ(SHGetSpecialFolderLocation(nullptr, CSIDL_DRIVES, &computer), S_OK);
    EXPECT_EQ(TakeFolderPath(computer), L"");
}

TEST(FolderPath, NoItemGivesEmptyText) { EXPECT_EQ(TakeFolderPath(nullptr), L""); }

}  // namespace
}  // namespace shell
