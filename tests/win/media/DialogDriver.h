#pragma once
// Acts on the next dialog box (a message box, an open-file dialog) that this thread shows, from a thread
// timer that the dialog's own message loop runs while the call that opened it waits.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

class DialogDriver {
 public:
  explicit DialogDriver(std::function<void(HWND dialog)> act) : act_(std::move(act)) {
    current_ = this;
    timer_ = SetTimer(nullptr, 0, 50, &DialogDriver::Poll);
  }
  ~DialogDriver() {
    KillTimer(nullptr, timer_);
    current_ = nullptr;
  }
  DialogDriver(const DialogDriver&) = delete;
  DialogDriver& operator=(const DialogDriver&) = delete;

  bool Acted() const { return acted_; }

  // The texts of the dialog's static controls and its caption.
  static std::vector<std::wstring> Texts(HWND dialog) {
    std::vector<std::wstring> texts{WindowText(dialog)};
    EnumChildWindows(
        dialog,
        [](HWND child, LPARAM param) CALLBACK {
          wchar_t name[32] = {};
          GetClassNameW(child, name, 32);
          if (lstrcmpiW(name, L"Static") == 0)
            reinterpret_cast<std::vector<std::wstring>*>(param)->push_back(WindowText(child));
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&texts));
    return texts;
  }

  static void PressOk(HWND dialog) {
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
  }

  // Types the path into an open-file dialog's name box and presses its Open button.
  static void OpenFile(HWND dialog, const std::wstring& path) {
    for (int id : {0x47c, 0x480}) SetDlgItemTextW(dialog, id, path.c_str());
    PressOk(dialog);
  }

 private:
  static std::wstring WindowText(HWND hwnd) {
    wchar_t text[512] = {};
    GetWindowTextW(hwnd, text, 512);
    return text;
  }

  static void CALLBACK Poll(HWND, UINT, UINT_PTR, DWORD) {
    DialogDriver* self = current_;
    if (!self || self->acted_) return;
    HWND found = nullptr;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND hwnd, LPARAM param) CALLBACK {
          wchar_t name[32] = {};
          GetClassNameW(hwnd, name, 32);
          if (IsWindowVisible(hwnd) && lstrcmpW(name, L"#32770") == 0) {
            *reinterpret_cast<HWND*>(param) = hwnd;
            return FALSE;
          }
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    if (!found) return;
    self->acted_ = true;
    self->act_(found);
  }

  std::function<void(HWND)> act_;
  UINT_PTR timer_ = 0;
  bool acted_ = false;
  static inline DialogDriver* current_ = nullptr;
};
