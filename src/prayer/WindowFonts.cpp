/*
 * Converts a point size to pixels at the screen's resolution and creates a GDI font of that
 * height.
 */
#include "prayer/WindowFonts.h"

#include <cmath>

namespace prayer {

HFONT MakeFont(const wchar_t* face, double points, bool bold) {
  HDC screen = GetDC(nullptr);
  // A negative height asks for character height rather than cell height; 12 points at 96 dpi give
  // -16.
  const int height = -static_cast<int>(std::lround(points * GetDeviceCaps(screen, LOGPIXELSY) / 72));
  ReleaseDC(nullptr, screen);
  return CreateFontW(height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, face);
}

}  // namespace prayer
