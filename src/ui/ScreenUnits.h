#pragma once

#include "ui/Geometry.h"

namespace tovimo::ui {

// The screen's dots per inch, horizontally and vertically.
int ScreenDpiX();
int ScreenDpiY();

int TwipsToPixelsX(int twips);
int TwipsToPixelsY(int twips);

// A rectangle given in twips (left, top, width, height), in screen pixels.
Rect TwipsRect(int left, int top, int width, int height);

}  // namespace tovimo::ui
