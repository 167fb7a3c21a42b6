// The start-up's preparation of the search's controls: the result list mirrored, made a report with its
// columns and hidden; the mode chooser's first entry.
#include <windows.h>
#include <commctrl.h>

#include <iterator>

#include "hadith/HadithTexts.h"
#include "hadith/search/HadithSearchPanel.h"

namespace hadith {

void HadithSearchPanel::MirrorResults() {
  // The list was created without a mirrored layout: hidden while it changes, so it redraws mirrored.
  HWND list = HadithResults.hwnd();
  ShowWindow(list, SW_HIDE);
  SetWindowLongPtrW(list, GWL_EXSTYLE, GetWindowLongPtrW(list, GWL_EXSTYLE) | WS_EX_LAYOUTRTL);
  ShowWindow(list, SW_SHOW);
}

void HadithSearchPanel::PrepareResultColumns() {
  HWND list = HadithResults.hwnd();
  SetWindowLongPtrW(list, GWL_STYLE, (GetWindowLongPtrW(list, GWL_STYLE) & ~LVS_TYPEMASK) | LVS_REPORT);
  SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
  for (size_t i = 0; i < std::size(kHadithResultColumns); ++i) {
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.pszText = const_cast<wchar_t*>(kHadithResultColumns[i]);
    column.cx = 120;
    SendMessageW(list, LVM_INSERTCOLUMNW, i, reinterpret_cast<LPARAM>(&column));
  }
}

void HadithSearchPanel::HideResults() { ShowWindow(HadithResults.hwnd(), SW_HIDE); }

void HadithSearchPanel::ChooseFirstSearchMode() { HadithSearchMode.SetSelectedIndex(0); }

}  // namespace hadith
