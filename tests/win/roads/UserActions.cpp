/*
 * Drives the controls from the thread that owns them. Most messages are sent, so a control's
 * handlers have run when the call returns, and Pump then runs what they queued. Where a control
 * does not notify its parent of a change made by message, the notification is sent by hand. A
 * click that opens a modal window blocks its caller, so WhenReady has to be called first: its
 * actions share one list and one thread timer, which the modal window's own loop dispatches.
 */
#include "UserActions.h"

#include "ComboPick.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace roads {
namespace {

// Compares the whole class name without regard to case. The buffer starts zeroed, so a handle with
// no class name matches nothing.
bool HasClass(HWND window, const wchar_t* className) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return _wcsicmp(name, className) == 0;
}

bool IsComboBox(HWND window) { return HasClass(window, L"ComboBox"); }

// The position is in client coordinates. MK_LBUTTON goes with the press only, since the button is
// no longer held at the release.
void PressMouseAt(HWND window, int x, int y) {
  const LPARAM at = MAKELPARAM(x, y);
  SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageW(window, WM_LBUTTONUP, 0, at);
}

struct Pending {
  std::function<bool()> ready;
  std::function<void()> action;
};
std::vector<Pending>& PendingActions() {
  static std::vector<Pending> pending;
  return pending;
}
// Zero means that no timer runs. It is set with the first waiting action and cleared when the last
// one is taken.
UINT_PTR pendingTimer = 0;

void CALLBACK RunReadyActions(HWND, UINT, UINT_PTR, DWORD) {
  auto& pending = PendingActions();
  for (std::size_t i = 0; i < pending.size(); ++i) {
    if (!pending[i].ready()) continue;
    // The action is moved out and erased before it runs, because it may call WhenReady or pump
    // messages and so change this list or enter this function again.
    auto action = std::move(pending[i].action);
    pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(i));
    // The timer ends before the last action runs, so an action that registers another one gets a
    // new timer.
    if (pending.empty()) {
      KillTimer(nullptr, pendingTimer);
      pendingTimer = 0;
    }
    action();
    // One action per tick: the list may have changed while it ran, so the index is no longer good.
    // Others that are ready wait for the next tick.
    return;
  }
}

BOOL CALLBACK FindShownDialog(HWND window, LPARAM found) {
  if (!IsWindowVisible(window) || !HasClass(window, L"#32770")) return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

struct ArrowSearch {
  HWND buddy;
  HWND arrows;
};
// The arrows are a window of their own beside the number box, found by asking each up-down control
// which box is its buddy. Returning FALSE ends the search.
BOOL CALLBACK FindArrows(HWND window, LPARAM search) {
  auto* s = reinterpret_cast<ArrowSearch*>(search);
  if (!HasClass(window, UPDOWN_CLASSW)) return TRUE;
  if (reinterpret_cast<HWND>(SendMessageW(window, UDM_GETBUDDY, 0, 0)) != s->buddy) return TRUE;
  s->arrows = window;
  return FALSE;
}

void Notify(HWND control, WORD code) {
  SendMessageW(GetParent(control), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code),
               reinterpret_cast<LPARAM>(control));
}

std::wstring WindowText(HWND window) {
  // One place more than the length, for the closing null that GetWindowTextW writes. The resize to
  // the copied count then drops it.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

}  // namespace

void Click(const tovimo::ui::Control& control) { Click(control.hwnd()); }

void Click(HWND control) {
  if (HasClass(control, L"Button")) {
    SendMessageW(control, BM_CLICK, 0, 0);
  } else {
    RECT r{};
    GetClientRect(control, &r);
    PressMouseAt(control, r.right / 2, r.bottom / 2);
  }
  Pump(0);
}

void ClickArrow(const tovimo::ui::Control& numberBox, bool up) {
  ArrowSearch search{numberBox.hwnd(), nullptr};
  EnumChildWindows(GetParent(numberBox.hwnd()), FindArrows, reinterpret_cast<LPARAM>(&search));
  ASSERT_NE(search.arrows, nullptr) << "the box has no arrows";
  RECT r{};
  GetClientRect(search.arrows, &r);
  // The up arrow is the upper half: with a height of 20 the click lands at y = 5 for up and y = 15
  // for down.
  PressMouseAt(search.arrows, r.right / 2, up ? r.bottom / 4 : r.bottom * 3 / 4);
  Pump(0);
}

void WhenReady(std::function<bool()> ready, std::function<void()> action) {
  PendingActions().push_back({std::move(ready), std::move(action)});
  // With no window, SetTimer ignores the given id and returns a new one, which KillTimer needs
  // later. Calls made while the timer runs share it.
  if (!pendingTimer) pendingTimer = SetTimer(nullptr, 0, 50, RunReadyActions);
}

void AnswerColourDialog(int red, int green, int blue) {
  // The dialog's boxes for the three parts of the colour.
  constexpr int kRedBox = 706, kGreenBox = 707, kBlueBox = 708;
  // The colours are copied into the action, which runs after this function has returned.
  WhenReady([] { return ShownDialog() != nullptr; },
            [=] {
              HWND dialog = ShownDialog();
              TypeOver(GetDlgItem(dialog, kRedBox), std::to_wstring(red));
              TypeOver(GetDlgItem(dialog, kGreenBox), std::to_wstring(green));
              TypeOver(GetDlgItem(dialog, kBlueBox), std::to_wstring(blue));
              Click(GetDlgItem(dialog, IDOK));
            });
}

HWND ShownDialog() {
  HWND found = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), FindShownDialog, reinterpret_cast<LPARAM>(&found));
  return found;
}

HWND ShownWindow(const std::wstring& caption) {
  struct Search {
    const std::wstring& caption;
    HWND found = nullptr;
  } search{caption};
  // The search refers to the caller's caption without copying it, which holds because the
  // enumeration finishes before this function returns.
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM s) CALLBACK {
        auto& search = *reinterpret_cast<Search*>(s);
        if (!IsWindowVisible(window) || WindowText(window) != search.caption) return TRUE;
        search.found = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

void Choose(const tovimo::ui::Control& list, const std::wstring& entry) {
  const bool combo = IsComboBox(list.hwnd());
  // Starting at -1 searches from the first row. A missing entry gives a negative result, which the
  // check below turns into a failure that ends only this function.
  const auto row = SendMessageW(list.hwnd(), combo ? CB_FINDSTRINGEXACT : LB_FINDSTRINGEXACT,
                                static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(entry.c_str()));
  ASSERT_GE(row, 0) << "not listed";
  ChooseRow(list, static_cast<int>(row));
}

void ChooseRow(const tovimo::ui::Control& list, int row) {
  if (IsComboBox(list.hwnd())) {
    PickInDroppedList(list.hwnd(), row);
  } else {
    // LB_SETCURSEL does not notify the parent, so without the Notify call the program would not
    // learn of the choice.
    SendMessageW(list.hwnd(), LB_SETCURSEL, static_cast<WPARAM>(row), 0);
    Notify(list.hwnd(), LBN_SELCHANGE);
  }
  Pump(0);
}

void ChooseWithKeys(const tovimo::ui::Control& combo, const std::wstring& entry) {
  const auto row = SendMessageW(combo.hwnd(), CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                reinterpret_cast<LPARAM>(entry.c_str()));
  ASSERT_GE(row, 0) << "not listed";
  PickWithArrowKeys(combo.hwnd(), static_cast<int>(row));
  Pump(0);
}

void ClickListRow(HWND list, int row) {
  LVITEMW item{};
  // The mask names the bits to change and the state gives their new values, so the row's other
  // state bits stay as they are.
  item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  item.state = LVIS_SELECTED | LVIS_FOCUSED;
  SendMessageW(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
  NMITEMACTIVATE click{};
  click.hdr = {list, static_cast<UINT_PTR>(GetDlgCtrlID(list)), static_cast<UINT>(NM_CLICK)};
  click.iItem = row;
  SendMessageW(GetParent(list), WM_NOTIFY, click.hdr.idFrom, reinterpret_cast<LPARAM>(&click));
  Pump(0);
}

void ChooseTab(HWND tabs, const std::wstring& caption) {
  const int count = static_cast<int>(SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    wchar_t text[128] = {};
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = 128;
    SendMessageW(tabs, TCM_GETITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
    if (caption != text) continue;
    // TCM_SETCURSEL sends no TCN_SELCHANGE, so the parent is told by hand afterwards, when it can
    // already read the new selection.
    SendMessageW(tabs, TCM_SETCURSEL, static_cast<WPARAM>(i), 0);
    NMHDR header{tabs, static_cast<UINT_PTR>(GetDlgCtrlID(tabs)), static_cast<UINT>(TCN_SELCHANGE)};
    SendMessageW(GetParent(tabs), WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
    Pump(0);
    return;
  }
  ADD_FAILURE() << "no such tab";
}

void Type(const tovimo::ui::Control& box, const std::wstring& text) {
  SendMessageW(box.hwnd(), EM_SETSEL, static_cast<WPARAM>(-1), -1);
  for (wchar_t c : text) SendMessageW(box.hwnd(), WM_CHAR, c, 1);
  Pump(0);
}

void TypeOver(const tovimo::ui::Control& box, const std::wstring& text) { TypeOver(box.hwnd(), text); }

void TypeOver(HWND box, const std::wstring& text) {
  // The first character replaces the selected text. With empty text nothing is typed, so the old
  // text stays, selected.
  SendMessageW(box, EM_SETSEL, 0, -1);
  for (wchar_t c : text) SendMessageW(box, WM_CHAR, c, 1);
  Pump(0);
}

void PressKey(const tovimo::ui::Control& control, UINT key) {
  // Posted, not sent: TranslateMessage in Pump makes the character only from a key-down taken off
  // the queue.
  PostMessageW(control.hwnd(), WM_KEYDOWN, key, 1);
  PostMessageW(control.hwnd(), WM_KEYUP, key, 0xC0000001);
  Pump(0);
}

// The queue is emptied before the wait, so what comes due during the sleep runs at the next call.
// Pump(0) runs the queue without waiting.
void Pump(int milliseconds) {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  if (milliseconds > 0) Sleep(static_cast<DWORD>(milliseconds));
}

bool PumpUntil(const std::function<bool()>& done, int milliseconds) {
  // Only the requested sleeps are counted, so slow handlers make the real wait longer. With 0 ms
  // nothing is pumped.
  for (int waited = 0; waited < milliseconds && !done(); waited += 20) Pump(20);
  return done();
}

std::wstring SelectedText(const tovimo::ui::Control& box) {
  DWORD start = 0, end = 0;
  SendMessageW(box.hwnd(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return WindowText(box.hwnd()).substr(start, end - start);
}

}  // namespace roads
