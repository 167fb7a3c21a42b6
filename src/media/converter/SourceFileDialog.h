#pragma once
// The converter window's source-file dialog: the platform's open-file dialog with the window's title and
// filter, no starting folder and no flags.
#include <windows.h>

#include <string>

namespace media {

struct ChosenFile {
  std::wstring path;
  // Name and extension without the folder; empty when the user cancelled.
  std::wstring title;
};

ChosenFile ShowSourceFileDialog(HWND owner);

}  // namespace media
