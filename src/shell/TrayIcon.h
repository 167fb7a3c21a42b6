#pragma once
// The notification-area icon. It owns a hidden window that receives the shell's callbacks and turns the
// mouse actions on the icon into events.
#include <windows.h>
#include <shellapi.h>

#include <functional>
#include <string>

namespace shell {

class TrayIcon {
 public:
  static constexpr UINT kCallbackMessage = WM_APP + 0x51;

  TrayIcon();
  ~TrayIcon();
  TrayIcon(const TrayIcon&) = delete;
  TrayIcon& operator=(const TrayIcon&) = delete;

  bool Visible() const { return visible_; }
  // Adds the icon (with a new random identifier) or deletes it; setting the current value does nothing.
  void SetVisible(bool visible);
  // No icon hides the tray entry.
  void SetIcon(HICON icon);
  const std::wstring& ToolTipText() const { return toolTip_; }
  void SetToolTipText(const std::wstring& text);

  // The window that receives the callbacks, and the identifier of the icon last added.
  HWND hwnd() const { return window_; }
  UINT Identifier() const { return data_.uID; }

  std::function<void()> onClick;
  std::function<void()> onDoubleClick;
  std::function<void(int button)> onMouseUp;  // 2 = right button
  std::function<void()> onMouseMove;
  // The shell call; tests watch it.
  std::function<BOOL(DWORD message, NOTIFYICONDATAW* data)> notify = Shell_NotifyIconW;

 private:
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
  void OnCallback(UINT mouseMessage);
  void FillToolTip();

  HWND window_ = nullptr;
  HICON icon_ = nullptr;
  std::wstring toolTip_;
  bool visible_ = false;
  NOTIFYICONDATAW data_{};
};

}  // namespace shell
