/*
 * Paints a static control in one colour and lets a click replace it through the colour dialog. The
 * brush is a cache: SetColour drops it, and the next OnCtlColor builds it from the new colour.
 */
#include "shell/controls/ColourSwatch.h"

#include "ui/ColorDialog.h"
#include "ui/Handler.h"

namespace shell {
namespace {

COLORREF Shown(std::int32_t colour) {
  // The low byte of a negative value is the system colour's index: 0x80000005 asks for
  // GetSysColor(5).
  if (colour < 0) return GetSysColor(colour & 0xFF);
  return static_cast<COLORREF>(colour) & 0xFFFFFF;
}

}  // namespace

ColourSwatch::~ColourSwatch() {
  // The window goes first, so it cannot paint with a deleted brush.
  DestroyWindowNow();
  if (brush_) DeleteObject(brush_);
}

bool ColourSwatch::Create(const CreateArgs& args) {
  static const std::wstring kNoText;
  colour_ = args.colour;
  return CreateWindowFor({L"STATIC", WS_VISIBLE | SS_NOTIFY, WS_EX_CLIENTEDGE, args.parent, args.bounds, kNoText});
}

void ColourSwatch::SetColour(std::int32_t colour) {
  colour_ = colour;
  if (brush_) DeleteObject(brush_);
  brush_ = nullptr;
  if (hwnd_) InvalidateRect(hwnd_, nullptr, TRUE);
}

bool ColourSwatch::OnCommand(WORD code) {
  if (code != STN_CLICKED) return false;
  if (auto chosen = tovimo::ui::ChooseColorFor(GetAncestor(hwnd_, GA_ROOT), Shown(colour_)))
    SetColour(static_cast<std::int32_t>(*chosen));
  return true;
}

HBRUSH ColourSwatch::OnCtlColor(HDC dc) {
  if (!brush_) brush_ = CreateSolidBrush(Shown(colour_));
  SetBkColor(dc, Shown(colour_));
  return brush_;
}

}  // namespace shell
