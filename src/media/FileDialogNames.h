#pragma once
// What the file dialogs' results become: the open dialog's folder and names, the save dialog's mp3 name.
#include <string>
#include <vector>

namespace media {

// Splits an open dialog's result at its NULs, up to the first pair of them: one element is a single chosen
// file's full path; several are the folder and then the chosen names. A text of under 4 characters leaves
// list as it was; one without a pair of NULs throws std::invalid_argument.
void ParseMultiFileName(const std::wstring& text, std::vector<std::wstring>& list);

// The save dialog's name: kept when its extension is mp3 in any case, otherwise ".mp3" appended.
std::wstring Mp3SaveName(const std::wstring& chosen);

}  // namespace media
