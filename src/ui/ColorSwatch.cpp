#include "ui/ColorSwatch.h"

#include "ui/ColorDialog.h"
#include "ui/Handler.h"

namespace tovimo::ui {

bool ColorSwatch::Create(const CreateArgs& args) {
  color_ = args.color & 0xFFFFFF;
  return CreateWindowFor({L"STATIC", WS_VISIBLE | SS_NOTIFY | args.style, WS_EX_CLIENTEDGE, args.parent,
                          args.bounds, std::wstring()});
}

ColorSwatch::~ColorSwatch() {
  DestroyWindowNow();
  if (brush_) DeleteObject(brush_);
}

void ColorSwatch::SetColor(COLORREF color) {
  color &= 0xFFFFFF;
  if (color == color_) return;
  color_ = color;
  if (brush_) DeleteObject(brush_);
  brush_ = nullptr;
  if (hwnd_) InvalidateRect(hwnd_, nullptr, TRUE);
  RunHandler(onColorChanged);
}

bool ColorSwatch::OnCommand(WORD code) {
  if (code != STN_CLICKED) return false;
  if (auto chosen = ChooseColorFor(GetAncestor(hwnd_, GA_ROOT), color_)) SetColor(*chosen);
  return true;
}

HBRUSH ColorSwatch::OnCtlColor(HDC dc) {
  if (!brush_) brush_ = CreateSolidBrush(color_);
  SetBkColor(dc, color_);
  return brush_;
}

}  // namespace tovimo::ui
