#include "ui/FileDialog.h"

#include <commdlg.h>

#include <algorithm>
#include <string_view>
#include <vector>

namespace tovimo::ui {

std::optional<ChosenFiles> ShowFileDialog(const FileDialogArgs& args) {
  std::vector<wchar_t> names(std::max<std::size_t>(args.capacity, 1), L'\0');
  args.name.copy(names.data(), std::min(args.name.size(), names.size() - 1));
  wchar_t title[MAX_PATH] = {};
  OPENFILENAMEW record{};
  record.lStructSize = sizeof(record);
  record.hwndOwner = args.owner;
  record.hInstance = GetModuleHandleW(nullptr);
  record.lpstrFilter = args.filter;
  record.lpstrFile = names.data();
  record.nMaxFile = static_cast<DWORD>(names.size());
  record.lpstrFileTitle = title;
  record.nMaxFileTitle = MAX_PATH;
  record.lpstrInitialDir = args.folder.empty() ? nullptr : args.folder.c_str();
  record.lpstrTitle = args.title;
  record.Flags = args.flags;
  if (!(args.save ? GetSaveFileNameW(&record) : GetOpenFileNameW(&record))) return std::nullopt;
  // A list of several files ends in a pair of NULs; a single name ends at its first NUL, and what the starting
  // name leaves behind it is not part of the choice.
  const std::wstring_view field(names.data(), names.size());
  const std::size_t end = args.flags & OFN_ALLOWMULTISELECT ? field.find(std::wstring_view(L"\0\0", 2))
                                                            : field.find(L'\0');
  return ChosenFiles{std::wstring(field.substr(0, end)), title};
}

}  // namespace tovimo::ui
