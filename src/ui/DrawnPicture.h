#pragma once
// Pictures drawn at run time for buttons and trees.
#include <windows.h>

#include <functional>

namespace tovimo::ui {

// A size-by-size bitmap filled with the background colour, on which draw paints with a black pen and the stock
// brush `brush` selected; null when the screen gives no room for it. The caller deletes it.
HBITMAP DrawnPicture(int size, COLORREF background, int brush, const std::function<void(HDC)>& draw);

}  // namespace tovimo::ui
