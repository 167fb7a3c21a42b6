#pragma once
// A common control the control layer has no class for yet (tree view, list view), created visible with the
// layer's font; its owner keeps the handle.
#include <windows.h>

#include "ui/Geometry.h"

namespace tovimo::ui {

HWND CreateNativeChild(HWND parent, const wchar_t* className, DWORD style, const Rect& bounds);

}  // namespace tovimo::ui
