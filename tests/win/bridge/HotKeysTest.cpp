/*
 * Registers the kick and red-dot hot keys on a window of the test's own, presses them while the
 * client's room is in front, and checks the commands, the helper and the focus that follow. The
 * keys go through the system's real input and hot keys are system-wide, so F7 and F8 must not be
 * held by another program while this runs.
 */
#include "bridge/client/HotKeys.h"

#include "HelperProbeLog.h"
#include "bridge/client/ClientCommandIds.h"
#include "bridge/client/ClientWindows.h"
#include "support/StandInFixture.h"

namespace {

int hostMessages = 0;

LRESULT CALLBACK HostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_APP) ++hostMessages;
  return DefWindowProcW(window, message, wParam, lParam);
}

HWND CreateHostWindow() {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = HostProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = L"TovimoHotKeyHost";
  // The second host finds the class already registered; this call then fails and the window is
  // made from the class of the first.
  RegisterClassExW(&wc);
  HWND window = CreateWindowExW(0, wc.lpszClassName, L"Tovimo", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100,
                                nullptr, nullptr, wc.hInstance, nullptr);
  return window;
}

void PressKey(WORD key) {
  INPUT inputs[2] = {};
  inputs[0].type = inputs[1].type = INPUT_KEYBOARD;
  inputs[0].ki.wVk = inputs[1].ki.wVk = key;
  inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
  // Press and release go in one call, so no other input falls between them and the key is not left
  // down.
  SendInput(2, inputs, sizeof(INPUT));
}

using HotKeysTest = StandInTest;

// One test: the keys pressed reach the window that registered them; they are free again once it goes.
TEST_F(HotKeysTest, F7KicksAndF8RedDotsWhileTheClientHasTheFocus) {
  HelperProbeLog probes;
  const auto title = OpenAttachedRoom(L"HotKeys");
  client.SetNicks(title, {L"amir", L"john"});
  client.SelectNick(title, 1);
  HWND host = CreateHostWindow();
  bridge::RegisterRoomHotKey(host, state, bridge::kKickHotKeyId, 0, VK_F7);
  bridge::RegisterRoomHotKey(host, state, bridge::kRedDotHotKeyId, 0, VK_F8);
  EXPECT_EQ(GetWindowLongPtrW(host, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&bridge::HotKeyWindowProc));
  // Two keys were registered on this window, so its procedure may be replaced only once; otherwise
  // HotKeyWindowProc would pass messages on to itself.
  SendMessageW(host, WM_APP, 0, 0);
  EXPECT_EQ(hostMessages, 1) << "messages go on to the window's own procedure, once";

  HWND room = bridge::FindRoomWindow(title);
  SetForegroundWindow(room);
  PumpAndSleep();
  PressKey(VK_F8);
  auto commands = WaitForCommands(1);
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].id, bridge::CmdRedDotUser);
  EXPECT_EQ(commands[0].target, title);
  EXPECT_EQ(commands[0].selectedNick, L"john");
  EXPECT_EQ(GetForegroundWindow(), room);

  PressKey(VK_F7);
  // The list still holds the F8 command at index 0, so the kick is the second.
  commands = WaitForCommands(2);
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[1].id, bridge::CmdKickUser);
  EXPECT_EQ(commands[1].target, title);
  EXPECT_EQ(probes.WaitForLines(1), "BC.exe|" + std::to_string(SW_SHOWMINIMIZED) + "\n");
  // Unlike F8, F7 brings the host to the front, and the change of foreground window can take a
  // moment.
  for (int attempt = 0; attempt < 100 && GetForegroundWindow() != host; ++attempt) PumpAndSleep();
  EXPECT_EQ(GetForegroundWindow(), host);
  DestroyWindow(host);

  HWND next = CreateHostWindow();
  // Windows refuses a key combination that is already registered, so success here shows that the
  // destroyed host gave it up.
  EXPECT_TRUE(RegisterHotKey(next, bridge::kKickHotKeyId, 0, VK_F7)) << "F7 is still held by the window that went";
  EXPECT_TRUE(RegisterHotKey(next, bridge::kRedDotHotKeyId, 0, VK_F8));
  UnregisterHotKey(next, bridge::kKickHotKeyId);
  UnregisterHotKey(next, bridge::kRedDotHotKeyId);
  DestroyWindow(next);
}

}  // namespace
