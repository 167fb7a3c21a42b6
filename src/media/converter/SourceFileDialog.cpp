#include "media/converter/SourceFileDialog.h"

#include <commdlg.h>

#include <vector>

#include "media/converter/ConverterTexts.h"

namespace media {

ChosenFile ShowSourceFileDialog(HWND owner) {
  // The filter's "|" separators become the NULs the dialog expects, with two at the end.
  std::wstring filter = kSourceDialogFilter;
  for (wchar_t& c : filter)
    if (c == L'|') c = L'\0';
  filter.append(2, L'\0');
  std::vector<wchar_t> path(32768, L'\0');
  std::vector<wchar_t> title(MAX_PATH, L'\0');
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = filter.c_str();
  dialog.lpstrFile = path.data();
  dialog.nMaxFile = static_cast<DWORD>(path.size());
  dialog.lpstrFileTitle = title.data();
  dialog.nMaxFileTitle = static_cast<DWORD>(title.size());
  dialog.lpstrTitle = kSourceDialogTitle;
  if (!GetOpenFileNameW(&dialog)) return {};
  return {path.data(), title.data()};
}

}  // namespace media
