#pragma once
// The platform's open and save file dialogs with the media tab's filters. Each dialog starts from an empty
// name field; Filename is the raw result ("" after a cancel): one full path, or the folder and the chosen
// names, each ended by a NUL, the list ended by a second NUL.
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace media {

class PlaylistFileDialog {
 public:
  std::wstring Filename;
  HWND hwnd = nullptr;
  DWORD Flags = 0;

  void ShowOpen();
  // Filename is the chosen name, ".mp3" appended unless it ends in it.
  void ShowSave();
  static void ParseMultiFileName(const std::wstring& text, std::vector<std::wstring>& list);

 private:
  // The chosen name or names; nothing when the dialog was not shown or was cancelled.
  std::optional<std::wstring> Show(const wchar_t* filter, bool save);
};

}  // namespace media
