/*
 * Answers the colour requests that child controls send to their parent. The control itself is
 * asked first; if it gives no answer, it gets white behind its text and a white brush. A frame
 * needs the subclass because its children send their requests to the frame, where the window's own
 * hook does not see them.
 */
#include "posting/styles/WhiteBackground.h"

#include <commctrl.h>

#include "ui/Reflect.h"
#include "ui/Subclass.h"

namespace posting {

namespace {

constexpr UINT_PTR kSubclassId = 0x57484954;  // "WHIT"

LRESULT CALLBACK WhiteChildrenProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
  LRESULT result = 0;
  if (AnswerWhiteBackground(msg, wParam, lParam, result)) return result;
  if (msg == WM_NCDESTROY) tovimo::ui::Unsubclass(hwnd, WhiteChildrenProc, kSubclassId);
  return tovimo::ui::CallNextProcedure(hwnd, msg, wParam, lParam);
}

}  // namespace

bool AnswerWhiteBackground(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (msg != WM_CTLCOLORSTATIC && msg != WM_CTLCOLORBTN && msg != WM_CTLCOLOREDIT) return false;
  if (tovimo::ui::ReflectToControl(msg, wParam, lParam, &result)) return true;
  SetBkColor(reinterpret_cast<HDC>(wParam), RGB(255, 255, 255));
  // A stock brush, so nobody has to delete it.
  result = reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH));
  return true;
}

void PaintChildrenWhite(HWND frame) { tovimo::ui::Subclass(frame, WhiteChildrenProc, kSubclassId, 0); }

}  // namespace posting
