#include "ui/ProgramIcon.h"

namespace tovimo::ui {
namespace {

HICON LoadProgramIcon(int metric) {
  const int side = GetSystemMetrics(metric);
  if (HANDLE icon = LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1), IMAGE_ICON, side, side, 0))
    return static_cast<HICON>(icon);
  return LoadIconW(nullptr, IDI_APPLICATION);
}

}  // namespace

HICON ProgramIcon(bool small) {
  // Loaded once in each size and kept for the life of the program: windows and the tray share them.
  static const HICON large = LoadProgramIcon(SM_CXICON);
  static const HICON little = LoadProgramIcon(SM_CXSMICON);
  return small ? little : large;
}

}  // namespace tovimo::ui
