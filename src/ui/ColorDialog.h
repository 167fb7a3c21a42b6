#pragma once

#include <windows.h>

#include <optional>

namespace tovimo::ui {

// The program's one colour dialog: its custom colours persist between uses. Returns the chosen colour
// (0xBBGGRR), or nothing when the user cancels.
std::optional<COLORREF> ChooseColorFor(HWND owner, COLORREF initial);

}  // namespace tovimo::ui
