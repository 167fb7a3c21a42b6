#pragma once
// Fonts of the prayer windows, by face, point size and weight; the caller deletes them.
#include <windows.h>

namespace prayer {

HFONT MakeFont(const wchar_t* face, double points, bool bold);

}  // namespace prayer
