/*
 * Draws the button pictures with plain GDI calls in coordinates of a 16-unit grid.
 * DrawButtonPicture wraps the requested size in a Grid and hands DrawnPicture a callback, which
 * picks one drawing function; that function converts its units to pixels through the Grid.
 */
#include "bot/ButtonPictures.h"

#include "ui/DrawnPicture.h"

namespace bot {
namespace {

// Coordinates below are on a 16-unit grid, scaled to the bitmap's size.
struct Grid {
  int size;
  // Multiplies before dividing, so only the final result is truncated: at size 24, 5 units give
  // 120 / 16 = 7 pixels.
  int operator()(int units) const { return units * size / 16; }
};

void DrawHand(HDC dc, Grid g) {
  RoundRect(dc, g(4), g(7), g(13), g(15), g(4), g(4));
  for (int finger = 0; finger < 4; ++finger) {
    // The integer half-step widens the middle gap: the fingers start at units 4, 6, 9 and 11.
    const int x = g(4 + finger * 2 + finger / 2);
    RoundRect(dc, x, g(finger == 0 || finger == 3 ? 3 : 1), x + g(2), g(9), g(2), g(2));
  }
  RoundRect(dc, g(1), g(7), g(5), g(10), g(2), g(2));
}

void DrawMic(HDC dc, Grid g) {
  RoundRect(dc, g(5), g(1), g(11), g(10), g(6), g(6));
  Arc(dc, g(3), g(4), g(13), g(13), g(13), g(8), g(3), g(8));
  MoveToEx(dc, g(8), g(13), nullptr);
  LineTo(dc, g(8), g(15));
  MoveToEx(dc, g(5), g(15), nullptr);
  LineTo(dc, g(12), g(15));
}

void DrawNoCam(HDC dc, Grid g) {
  Rectangle(dc, g(1), g(5), g(10), g(12));
  const POINT lens[] = {{g(10), g(8)}, {g(15), g(5)}, {g(15), g(12)}, {g(10), g(9)}};
  Polygon(dc, lens, 4);
  HPEN red = CreatePen(PS_SOLID, g(2) > 1 ? g(2) : 2, RGB(204, 0, 0));
  HGDIOBJ old = SelectObject(dc, red);
  MoveToEx(dc, g(1), g(15), nullptr);
  LineTo(dc, g(15), g(1));
  // The old pen goes back first, because a pen must not be deleted while selected into a device
  // context.
  SelectObject(dc, old);
  DeleteObject(red);
}

}  // namespace

HBITMAP DrawButtonPicture(ButtonPicture picture, int size) {
  return tovimo::ui::DrawnPicture(size, GetSysColor(COLOR_BTNFACE), GRAY_BRUSH, [picture, grid = Grid{size}](HDC dc) {
    switch (picture) {
      case ButtonPicture::Hand: DrawHand(dc, grid); break;
      case ButtonPicture::Mic: DrawMic(dc, grid); break;
      case ButtonPicture::NoCam: DrawNoCam(dc, grid); break;
    }
  });
}

}  // namespace bot
