#include "UserActions.h"

#include <gtest/gtest.h>

#include <vector>

namespace roads {
namespace {

bool IsComboBox(HWND window) {
  wchar_t name[32] = {};
  GetClassNameW(window, name, 32);
  return _wcsicmp(name, L"ComboBox") == 0;
}

void Notify(HWND control, WORD code) {
  SendMessageW(GetParent(control), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code),
               reinterpret_cast<LPARAM>(control));
}

std::wstring WindowText(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

}  // namespace

void Click(const tovimo::ui::Control& control) {
  SendMessageW(control.hwnd(), BM_CLICK, 0, 0);
  Pump(0);
}

void Choose(const tovimo::ui::Control& list, const std::wstring& entry) {
  const bool combo = IsComboBox(list.hwnd());
  const auto row = SendMessageW(list.hwnd(), combo ? CB_FINDSTRINGEXACT : LB_FINDSTRINGEXACT,
                                static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(entry.c_str()));
  ASSERT_GE(row, 0) << "not listed";
  ChooseRow(list, static_cast<int>(row));
}

void ChooseRow(const tovimo::ui::Control& list, int row) {
  const bool combo = IsComboBox(list.hwnd());
  SendMessageW(list.hwnd(), combo ? CB_SETCURSEL : LB_SETCURSEL, static_cast<WPARAM>(row), 0);
  Notify(list.hwnd(), combo ? CBN_SELCHANGE : LBN_SELCHANGE);
  Pump(0);
}

void Type(const tovimo::ui::Control& box, const std::wstring& text) {
  SendMessageW(box.hwnd(), EM_SETSEL, static_cast<WPARAM>(-1), -1);
  for (wchar_t c : text) SendMessageW(box.hwnd(), WM_CHAR, c, 1);
  Pump(0);
}

void TypeOver(const tovimo::ui::Control& box, const std::wstring& text) {
  SendMessageW(box.hwnd(), EM_SETSEL, 0, -1);
  for (wchar_t c : text) SendMessageW(box.hwnd(), WM_CHAR, c, 1);
  Pump(0);
}

void PressKey(const tovimo::ui::Control& control, UINT key) {
  PostMessageW(control.hwnd(), WM_KEYDOWN, key, 1);
  PostMessageW(control.hwnd(), WM_KEYUP, key, 0xC0000001);
  Pump(0);
}

void Pump(int milliseconds) {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  if (milliseconds > 0) Sleep(static_cast<DWORD>(milliseconds));
}

std::wstring SelectedText(const tovimo::ui::Control& box) {
  DWORD start = 0, end = 0;
  SendMessageW(box.hwnd(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return WindowText(box.hwnd()).substr(start, end - start);
}

}  // namespace roads
