#pragma once
// The platform's open and save file dialogs.
#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>

namespace tovimo::ui {

struct FileDialogArgs {
  HWND owner = nullptr;
  // Description and pattern pairs, each part ended by a NUL, the list by a second one.
  const wchar_t* filter = nullptr;
  // The dialog's caption; none gives the platform's own.
  const wchar_t* title = nullptr;
  DWORD flags = 0;
  // The folder the dialog starts in; empty leaves it to the platform.
  std::wstring folder{};
  // The name field's text as the dialog opens.
  std::wstring name{};
  // Room for the chosen name or names, in characters.
  std::size_t capacity = 32768;
  bool save = false;
};

struct ChosenFiles {
  // The chosen file's full name. With OFN_ALLOWMULTISELECT and several files chosen: the folder, then each
  // name, separated by NULs.
  std::wstring names;
  // The one chosen file's name and extension, without its folder.
  std::wstring title;
};

// Shows the dialog modally over its owner. Nothing when the user cancels or the dialog fails;
// CommDlgExtendedError() then tells which.
std::optional<ChosenFiles> ShowFileDialog(const FileDialogArgs& args);

}  // namespace tovimo::ui
