/*
 * Shows the system colour dialog fully opened with the initial colour selected; the static array
 * is handed to the dialog on each call, which is how custom colours carry over.
 */
#include "ui/ColorDialog.h"

#include <commdlg.h>

namespace tovimo::ui {

std::optional<COLORREF> ChooseColorFor(HWND owner, COLORREF initial) {
  static COLORREF customColors[16] = {};
  CHOOSECOLORW choice{};
  choice.lStructSize = sizeof(choice);
  choice.hwndOwner = owner;
  choice.rgbResult = initial;
  choice.lpCustColors = customColors;
  choice.Flags = CC_RGBINIT | CC_FULLOPEN;
  if (!ChooseColorW(&choice)) return std::nullopt;
  return choice.rgbResult;
}

}  // namespace tovimo::ui
