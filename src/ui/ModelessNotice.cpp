/*
 * Builds a dialog in memory and lays out its icon, text and button by the measured size of the
 * text. Show creates the dialog, whose WM_INITDIALOG stores the object's pointer and calls Build
 * before the window becomes visible. Closing by any route ends in WM_NCDESTROY, which clears
 * window_, and that pointer decides whether Show may create another notice and whether Close has
 * anything to destroy.
 */
#include "ui/ModelessNotice.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "ui/ApplicationTitle.h"
#include "ui/Control.h"
#include "ui/Subclass.h"
#include "ui/UiInit.h"
#include "ui/UiTexts.h"

namespace tovimo::ui {
namespace {

constexpr int kMargin = 14, kIconSize = 32, kTextWidth = 380, kButtonWidth = 88, kButtonHeight = 26;
constexpr int kTextId = 0xFFFF;  // a message box's text is this item too

// A dialog of the standard class with the application's title and no items: they are made once the text is
// measured.
std::vector<WORD> DialogTemplate() {
  // Zeroed fields leave the item count at 0. WS_VISIBLE is left out too, so the dialog stays
  // hidden until Show has it built and placed.
  DLGTEMPLATE head{};
  head.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  head.dwExtendedStyle = WS_EX_LAYOUTRTL | WS_EX_RTLREADING;
  std::vector<WORD> words(sizeof head / sizeof(WORD));
  std::memcpy(words.data(), &head, sizeof head);
  words.push_back(0);  // no menu
  words.push_back(0);  // the standard dialog class
  for (const wchar_t* c = kApplicationTitle; *c; ++c) words.push_back(*c);
  words.push_back(0);
  return words;
}

// Without the dialog manager in the program's message loop the OK button takes Enter and Escape itself.
LRESULT CALLBACK ButtonKeys(HWND button, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR) {
  // The command is posted, not sent, so the button is not destroyed while it is still handling its
  // own key.
  if (msg == WM_KEYDOWN && (wParam == VK_RETURN || wParam == VK_ESCAPE)) {
    PostMessageW(GetParent(button), WM_COMMAND, IDOK, 0);
    return 0;
  }
  if (msg == WM_NCDESTROY) Unsubclass(button, ButtonKeys, id);
  return CallNextProcedure(button, msg, wParam, lParam);
}

HWND Child(HWND dialog, const wchar_t* className, const wchar_t* text, DWORD style, int id, RECT r) {
  HWND child = CreateWindowExW(WS_EX_RTLREADING, className, text, WS_CHILD | WS_VISIBLE | style, r.left, r.top,
                               r.right - r.left, r.bottom - r.top, dialog,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
  SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(DefaultFont()), FALSE);
  return child;
}

}  // namespace

// The dialog holds a pointer to this object, so it must not outlive it.
ModelessNotice::~ModelessNotice() { Close(); }

void ModelessNotice::Close() {
  if (window_) DestroyWindow(window_);
}

void ModelessNotice::Show(HWND owner, const std::wstring& text) {
  if (window_) return;
  InitUi();
  text_ = text;
  const std::vector<WORD> dialog = DialogTemplate();
  // WM_INITDIALOG arrives before this call returns, while window_ is still null; that is why Build
  // is handed the dialog. The template is needed only during the call.
  window_ = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), reinterpret_cast<const DLGTEMPLATE*>(dialog.data()),
                                       owner, &ModelessNotice::Procedure, reinterpret_cast<LPARAM>(this));
  if (window_) ShowWindow(window_, SW_SHOW);
}

INT_PTR CALLBACK ModelessNotice::Procedure(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
  // Null for messages that come before WM_INITDIALOG has stored the pointer.
  auto* self = reinterpret_cast<ModelessNotice*>(GetWindowLongPtrW(dialog, DWLP_USER));
  switch (msg) {
    case WM_INITDIALOG:
      SetWindowLongPtrW(dialog, DWLP_USER, lParam);
      reinterpret_cast<ModelessNotice*>(lParam)->Build(dialog);
      return FALSE;  // the focus is on the button already
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) DestroyWindow(dialog);
      return TRUE;
    case WM_CLOSE:
      DestroyWindow(dialog);
      return TRUE;
    case WM_NCDESTROY:
      // Cleared here and not in Close, because the user or the owner's destruction can end the
      // dialog as well.
      if (self) self->window_ = nullptr;
      return FALSE;
    default: return FALSE;
  }
}

// The icon on the leading side, the text beside it as wide as it needs up to kTextWidth, the button under both.
void ModelessNotice::Build(HWND dialog) {
  RECT measured{0, 0, kTextWidth, 0};
  HDC dc = GetDC(dialog);
  // Measured in the font Child gives the controls, or the lines would break elsewhere than
  // planned.
  HGDIOBJ old = SelectObject(dc, DefaultFont());
  DrawTextW(dc, text_.c_str(), -1, &measured, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_RTLREADING);
  SelectObject(dc, old);
  ReleaseDC(dialog, dc);
  // The text area is at least as wide as the button and as high as the icon. A text of 200 by 16
  // gets 200 by 32, which makes the inside 14 + 32 + 14 + 200 + 14 = 274 wide, the button's top 60
  // and the height 60 + 26 + 14 = 100.
  const int textWidth = std::max<int>(measured.right, kButtonWidth);
  const int textHeight = std::max<int>(measured.bottom, kIconSize);
  const int width = kMargin + kIconSize + kMargin + textWidth + kMargin;
  const int buttonTop = kMargin + textHeight + kMargin;
  const int height = buttonTop + kButtonHeight + kMargin;

  HWND icon =
      Child(dialog, L"STATIC", nullptr, SS_ICON, -1, {kMargin, kMargin, kMargin + kIconSize, kMargin + kIconSize});
  SendMessageW(icon, STM_SETICON, reinterpret_cast<WPARAM>(LoadIconW(nullptr, IDI_WARNING)), 0);
  // Left edges count from the right side in this mirrored dialog, so the text at 60 stands to the
  // left of the icon at 14.
  Child(dialog, L"STATIC", text_.c_str(), SS_LEFT | SS_NOPREFIX, kTextId,
        {2 * kMargin + kIconSize, kMargin, 2 * kMargin + kIconSize + textWidth, kMargin + textHeight});
  const int buttonLeft = (width - kButtonWidth) / 2;
  HWND button = Child(dialog, L"BUTTON", kNoticeOkCaption, WS_TABSTOP | BS_DEFPUSHBUTTON, IDOK,
                      {buttonLeft, buttonTop, buttonLeft + kButtonWidth, buttonTop + kButtonHeight});
  Subclass(button, ButtonKeys, 0, 0);

  // The sizes so far are of the inside; this adds the caption and borders the dialog's styles call
  // for.
  RECT frame{0, 0, width, height};
  AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongW(dialog, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongW(dialog, GWL_EXSTYLE)));
  RECT over{};
  HWND owner = GetWindow(dialog, GW_OWNER);
  if (!owner || !IsWindowVisible(owner) || !GetWindowRect(owner, &over))
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &over, 0);
  const int frameWidth = frame.right - frame.left, frameHeight = frame.bottom - frame.top;
  // Half the sum of the edges is the middle: an owner from 100 to 900 and a frame 280 wide give a
  // left edge of (1000 - 280) / 2 = 360.
  SetWindowPos(dialog, nullptr, (over.left + over.right - frameWidth) / 2, (over.top + over.bottom - frameHeight) / 2,
               frameWidth, frameHeight, SWP_NOZORDER | SWP_NOACTIVATE);
  // ButtonKeys sees Enter and Escape only while the button has the focus.
  SetFocus(button);
}

}  // namespace tovimo::ui
