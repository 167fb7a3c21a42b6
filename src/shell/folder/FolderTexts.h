#pragma once
// Texts of the folder chooser.

namespace shell {

inline constexpr wchar_t kBrowseForFolderTitle[] = L"Select a directory";

}  // namespace shell
