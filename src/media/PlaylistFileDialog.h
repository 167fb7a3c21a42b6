#pragma once
// The platform's open and save file dialogs with the media tab's filters. Each dialog starts from an empty
// name field; Filename is the raw result ("" after a cancel): one full path, or the folder and the chosen
// names, each ended by a NUL, the list ended by a second NUL.
#include <windows.h>

#include <string>
#include <vector>

namespace media {

class PlaylistFileDialog {
 public:
  std::wstring Filename;
  HWND hwnd = nullptr;
  // The dialog flags as a decimal text; a text that is not a number leaves the flags as they were.
  std::wstring Flags;

  void ShowOpen();
  // Filename is the chosen name, ".mp3" appended unless it ends in it.
  void ShowSave();
  static void ParseMultiFileName(const std::wstring& text, std::vector<std::wstring>& list);

 private:
  // A fresh name field, the flags and the filter; false when the dialog was not shown or was cancelled.
  bool Show(const wchar_t* filter, size_t filterLength, bool save);

  DWORD flags_ = 0;
  std::vector<wchar_t> buffer_;
};

}  // namespace media
