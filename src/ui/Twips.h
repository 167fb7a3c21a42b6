#pragma once

// Window layout is given in twips; windows are placed in pixels. No windows.h here: the arithmetic is shared.

namespace tovimo::ui {

inline constexpr int kTwipsPerInch = 1440;

// Rounds to the nearest pixel, halves away from zero, so a layout and its mirror image round alike.
constexpr int TwipsToPixels(long long twips, int dotsPerInch) {
  long long scaled = twips * dotsPerInch;
  long long half = kTwipsPerInch / 2;
  return static_cast<int>(scaled >= 0 ? (scaled + half) / kTwipsPerInch : -((-scaled + half) / kTwipsPerInch));
}

constexpr int PixelsToTwips(long long pixels, int dotsPerInch) {
  if (dotsPerInch <= 0) return 0;
  long long scaled = pixels * kTwipsPerInch;
  long long half = dotsPerInch / 2;
  return static_cast<int>(scaled >= 0 ? (scaled + half) / dotsPerInch : -((-scaled + half) / dotsPerInch));
}

}  // namespace tovimo::ui
