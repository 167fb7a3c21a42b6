#include "bridge/client/HotKeys.h"

#include "bridge/client/ClientCommands.h"
#include "bridge/client/ClientTexts.h"
#include "bridge/client/HelperPrograms.h"

namespace bridge {

namespace {
HWND hotKeyWindow = nullptr;
WNDPROC previousProc = nullptr;
const RoomState* hotKeyState = nullptr;
}  // namespace

void RegisterRoomHotKey(HWND window, const RoomState& state, int id, UINT modifiers, UINT key) {
  if (!hotKeyWindow) {
    hotKeyWindow = window;
    hotKeyState = &state;
    previousProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&HotKeyWindowProc)));
  }
  RegisterHotKey(hotKeyWindow, id, modifiers, key);
}

LRESULT CALLBACK HotKeyWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_HOTKEY && hotKeyState) {
    if (wParam == kKickHotKeyId) {
      KickByHotKey(*hotKeyState);
      SetForegroundWindow(hotKeyWindow);
    } else if (wParam == kRedDotHotKeyId) {
      PostRoomCommand(hotKeyState->RoomTitle, CmdRedDotUser);
    }
  }
  return CallWindowProcW(previousProc, window, message, wParam, lParam);
}

void KickByHotKey(const RoomState& state) {
  PostRoomCommand(state.RoomTitle, CmdKickUser);
  StartHelper(ProgramFolder(), kHotKeyHelperProgram, L"", SW_SHOWMINIMIZED);
}

}  // namespace bridge
