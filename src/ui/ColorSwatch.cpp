/*
 * Colours a static control by answering its colour request with a solid brush. The brush is made
 * on first request and kept; SetColor drops it and invalidates the window, so the next paint makes
 * a new one.
 */
#include "ui/ColorSwatch.h"

#include "ui/ColorDialog.h"
#include "ui/Handler.h"

namespace tovimo::ui {

bool ColorSwatch::Create(const CreateArgs& args) {
  color_ = Normalized(args.color);
  return CreateWindowFor({L"STATIC", WS_VISIBLE | SS_NOTIFY | args.style, WS_EX_CLIENTEDGE, args.parent,
                          args.bounds, std::wstring()});
}

ColorSwatch::~ColorSwatch() {
  // The window goes first, so it cannot paint with a brush that is already deleted.
  DestroyWindowNow();
  if (brush_) DeleteObject(brush_);
}

COLORREF ColorSwatch::Shown() const {
  // The low byte is the COLOR_ index: 0x80000005 gives 5, COLOR_WINDOW.
  if (color_ < 0) return GetSysColor(color_ & 0xFF);
  return static_cast<COLORREF>(color_);
}

void ColorSwatch::SetColor(std::int32_t color) {
  // Normalised before the comparison, so a difference in the top byte alone of a non-negative
  // colour is no change.
  color = Normalized(color);
  if (color == color_) return;
  color_ = color;
  if (brush_) DeleteObject(brush_);
  brush_ = nullptr;
  if (hwnd_) InvalidateRect(hwnd_, nullptr, TRUE);
  RunHandler({"colour swatch change", hwnd_}, onColorChanged);
}

bool ColorSwatch::OnCommand(WORD code) {
  if (code != STN_CLICKED) return false;
  if (auto chosen = ChooseColorFor(GetAncestor(hwnd_, GA_ROOT), Shown())) SetColor(static_cast<std::int32_t>(*chosen));
  return true;
}

HBRUSH ColorSwatch::OnCtlColor(HDC dc) {
  if (!brush_) brush_ = CreateSolidBrush(Shown());
  SetBkColor(dc, Shown());
  return brush_;
}

}  // namespace tovimo::ui
