#include "bridge/client/HotKeys.h"

#include "bridge/client/ClientCommands.h"
#include "bridge/client/ClientTexts.h"
#include "bridge/client/HelperPrograms.h"
#include "bridge/client/ProgramFolder.h"

namespace bridge {

namespace {

// Kept on the window itself, so each window that registers the keys is the one they reach.
constexpr wchar_t kStateProperty[] = L"TovimoHotKeyState";
constexpr wchar_t kPreviousProcProperty[] = L"TovimoHotKeyPreviousProc";

}  // namespace

void RegisterRoomHotKey(HWND window, const RoomState& state, int id, UINT modifiers, UINT key) {
  SetPropW(window, kStateProperty, const_cast<RoomState*>(&state));
  if (!GetPropW(window, kPreviousProcProperty)) {
    const LONG_PTR previous =
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&HotKeyWindowProc));
    SetPropW(window, kPreviousProcProperty, reinterpret_cast<HANDLE>(previous));
  }
  RegisterHotKey(window, id, modifiers, key);
}

LRESULT CALLBACK HotKeyWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const auto previous = reinterpret_cast<WNDPROC>(GetPropW(window, kPreviousProcProperty));
  const auto* state = static_cast<const RoomState*>(GetPropW(window, kStateProperty));
  if (message == WM_HOTKEY && state) {
    if (wParam == kKickHotKeyId) {
      KickByHotKey(*state);
      SetForegroundWindow(window);
    } else if (wParam == kRedDotHotKeyId) {
      PostRoomCommand(state->RoomTitle, CmdRedDotUser);
    }
  }
  if (message == WM_NCDESTROY) {
    // The keys go with the window: a later window can register them, and none reaches a dead one.
    UnregisterHotKey(window, kKickHotKeyId);
    UnregisterHotKey(window, kRedDotHotKeyId);
    RemovePropW(window, kStateProperty);
    RemovePropW(window, kPreviousProcProperty);
  }
  return previous ? CallWindowProcW(previous, window, message, wParam, lParam)
                  : DefWindowProcW(window, message, wParam, lParam);
}

void KickByHotKey(const RoomState& state) {
  PostRoomCommand(state.RoomTitle, CmdKickUser);
  StartHelper(ProgramFolder(), kHotKeyHelperProgram, L"", SW_SHOWMINIMIZED);
}

}  // namespace bridge
