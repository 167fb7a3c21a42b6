// The chat-client stand-in: the client's main window and room windows, driven through the control
// channel (channel/ChannelProtocol.h). Options: --nick <own nick> (written to the client's registry
// value), --demo (opens the demo room and replays its conversation).
#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>

#include <string>
#include <string_view>

#include "AnswerTime.h"
#include "ControlChannel.h"
#include "Demo.h"
#include "NickListView.h"
#include "Records.h"
#include "Rooms.h"
#include "StandInTexts.h"
#include "channel/ChannelProtocol.h"

namespace fakeclient {

namespace {

void WriteOwnNickValue(const std::wstring& nick) {
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, kRegistryKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) !=
      ERROR_SUCCESS) {
    return;
  }
  // The size of a REG_SZ value is in bytes and counts the terminating null: a nick of 4 characters
  // takes 10.
  RegSetValueExW(key, kOwnNickValue, 0, REG_SZ, reinterpret_cast<const BYTE*>(nick.c_str()),
                 static_cast<DWORD>((nick.size() + 1) * sizeof(wchar_t)));
  RegCloseKey(key);
}

void Reply(HWND replyWindow, HWND from, const std::wstring& text) {
  // The text travels without a terminating null, so the receiver has to take its length from
  // cbData.
  COPYDATASTRUCT data{kChannelTag, static_cast<DWORD>(text.size() * sizeof(wchar_t)),
                      const_cast<wchar_t*>(text.data())};
  // Sent and not posted: the call returns only after the receiver has handled the message, so the
  // text outlives its use.
  SendMessageW(replyWindow, WM_COPYDATA, reinterpret_cast<WPARAM>(from), reinterpret_cast<LPARAM>(&data));
}

LRESULT OnCopyData(HWND window, HWND replyWindow, const COPYDATASTRUCT& data) {
  // FALSE tells the sender that the message was not for this channel.
  if (data.dwData != kChannelTag) return FALSE;
  const std::wstring_view request(static_cast<const wchar_t*>(data.lpData), data.cbData / sizeof(wchar_t));
  bool quit = false;
  // The lambda ends the life of work before the reply goes out. Messages that other threads send
  // to a timed window while Reply waits are therefore timed again.
  const std::wstring reply = [&] {
    const OwnWork work;
    return HandleRequest(request, quit);
  }();
  Reply(replyWindow, window, reply);
  // Posted, so that this call can first return TRUE to the sender; the window closes when the
  // message loop gets to it.
  if (quit) PostMessageW(window, WM_CLOSE, 0, 0);
  return TRUE;
}

LRESULT CALLBACK ClientMainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COPYDATA:
      return OnCopyData(window, reinterpret_cast<HWND>(wParam), *reinterpret_cast<COPYDATASTRUCT*>(lParam));
    case WM_COMMAND:
      // The command is recorded, not carried out; the low word of wParam is its id.
      Commands().push_back(CommandRecord{LOWORD(wParam), kMainWindowTarget, L""});
      return 0;
    case WM_TIMER:
      // wParam is the id of the timer that fired. DemoTick returns false after the last step or
      // once the demo room is gone.
      if (!DemoTick()) KillTimer(window, wParam);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

}  // namespace fakeclient

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
  using namespace fakeclient;
  // Registers the list-view class, which has to exist before a room creates its nick list.
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&controls);

  bool demo = false;
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  for (int i = 1; i < argc; ++i) {
    const std::wstring_view arg = argv[i];
    if (arg == L"--demo") demo = true;
    // Steps over the value, so a nick that looks like an option is not read as one. A last --nick
    // without a value is ignored.
    if (arg == L"--nick" && i + 1 < argc) SetOwnNick(argv[++i]);
  }
  LocalFree(argv);
  // Comes after the options are read, and writes the value even when no --nick was given.
  WriteOwnNickValue(OwnNick());

  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = ClientMainProc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = kClientMainWindowClass;
  RegisterClassExW(&wc);
  // Both registrations have to precede StartDemo, which opens a room at once.
  RegisterRoomClasses(instance);
  HWND main = CreateWindowExW(0, kClientMainWindowClass, kClientMainWindowTitle, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                              CW_USEDEFAULT, 300, 200, nullptr, nullptr, instance, nullptr);
  // Outside the demo the window starts minimised and inactive, so it does not take the focus from
  // other programs.
  ShowWindow(main, demo ? showCommand : SW_SHOWMINNOACTIVE);
  if (demo) StartDemo(main);

  MSG msg;
  // GetMessageW gives 0 for WM_QUIT and -1 for an error; both end the loop.
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return 0;
}
