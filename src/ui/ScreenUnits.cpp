/*
 * Converts twips to pixels with the screen's dots per inch, read anew from the screen's device
 * context at each call.
 */
#include "ui/ScreenUnits.h"

#include <windows.h>

#include "ui/Twips.h"

namespace tovimo::ui {
namespace {

int ScreenDpi(int index) {
  HDC screen = GetDC(nullptr);
  int dpi = screen ? GetDeviceCaps(screen, index) : 96;
  if (screen) ReleaseDC(nullptr, screen);
  // A missing device context or a zero answer gives 96, so the result is above zero.
  return dpi > 0 ? dpi : 96;
}

}  // namespace

int ScreenDpiX() { return ScreenDpi(LOGPIXELSX); }
int ScreenDpiY() { return ScreenDpi(LOGPIXELSY); }

int TwipsToPixelsX(int twips) { return TwipsToPixels(twips, ScreenDpiX()); }
int TwipsToPixelsY(int twips) { return TwipsToPixels(twips, ScreenDpiY()); }

Rect TwipsRect(int left, int top, int width, int height) {
  // Reading each value once spares two of the four queries.
  int dpiX = ScreenDpiX();
  int dpiY = ScreenDpiY();
  return {TwipsToPixels(left, dpiX), TwipsToPixels(top, dpiY), TwipsToPixels(width, dpiX),
          TwipsToPixels(height, dpiY)};
}

}  // namespace tovimo::ui
