/*
 * Draws a label in its own colour and font. The font setters store a value and rebuild the whole
 * font through Refresh, while the colour only needs a repaint, as OnCtlColor applies it then.
 * Before the window exists values are merely kept, so Refresh has to run once after creation.
 */
#include "posting/styles/PreviewLabel.h"

#include "posting/styles/PostStyleTexts.h"

namespace posting {

// The window goes first, so that nothing still draws with the font when it is deleted.
PreviewLabel::~PreviewLabel() {
  DestroyWindowNow();
  if (font_) DeleteObject(font_);
}

void PreviewLabel::SetTextColour(COLORREF colour) {
  colour_ = colour;
  if (hwnd()) InvalidateRect(hwnd(), nullptr, TRUE);
}

void PreviewLabel::SetBold(bool on) {
  bold_ = on;
  Refresh();
}

void PreviewLabel::SetItalic(bool on) {
  italic_ = on;
  Refresh();
}

void PreviewLabel::SetUnderline(bool on) {
  underline_ = on;
  Refresh();
}

void PreviewLabel::SetPointSize(int points) {
  points_ = points;
  Refresh();
}

void PreviewLabel::Refresh() {
  if (!hwnd()) return;
  HDC screen = GetDC(nullptr);
  // A negative height asks for the character height without internal leading: 10 points at 96 dpi
  // give -13.
  const int height = -MulDiv(points_, GetDeviceCaps(screen, LOGPIXELSY), 72);
  ReleaseDC(nullptr, screen);
  HFONT font = CreateFontW(height, 0, 0, 0, bold_ ? FW_BOLD : FW_NORMAL, italic_, underline_, FALSE, DEFAULT_CHARSET,
                           0, 0, DEFAULT_QUALITY, 0, kPreviewFontName);
  // The label takes the new font before the old one is deleted, so it is not left with a dead
  // handle.
  SetFont(font);
  if (font_) DeleteObject(font_);
  font_ = font;
  InvalidateRect(hwnd(), nullptr, TRUE);
}

HBRUSH PreviewLabel::OnCtlColor(HDC dc) {
  SetTextColor(dc, colour_);
  SetBkColor(dc, RGB(255, 255, 255));
  return static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
}

}  // namespace posting
