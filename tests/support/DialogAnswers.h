#pragma once
// Answers every standard dialog (#32770) this thread shows while it lives, from a thread timer that the
// dialog's own loop runs: answer acts on the shown dialog at each poll until it is gone, so a dialog found
// while it still fills its controls is answered again at the next poll. One left after 10 s is cancelled,
// so a test never hangs on it.
#include <windows.h>

#include <functional>
#include <string>

class DialogAnswers {
 public:
  explicit DialogAnswers(std::function<void(HWND)> answer) {
    answer_ = std::move(answer);
    polls_ = 0;
    timer_ = SetTimer(nullptr, 0, 50, &DialogAnswers::Poll);
  }
  ~DialogAnswers() { KillTimer(nullptr, timer_); }
  DialogAnswers(const DialogAnswers&) = delete;
  DialogAnswers& operator=(const DialogAnswers&) = delete;

  // The dialog's file-name box, once the dialog has created it.
  static bool HasNameBox(HWND dialog) { return GetDlgItem(dialog, 0x47c) || GetDlgItem(dialog, 0x480); }
  // The text of the file-name box.
  static std::wstring NameText(HWND dialog) {
    wchar_t text[512] = {};
    for (int id : {0x47c, 0x480})
      if (GetDlgItemTextW(dialog, id, text, 512)) return text;
    return L"";
  }
  // Types the text into the file-name box and presses the dialog's default button.
  static void EnterName(HWND dialog, const std::wstring& text) {
    if (!HasNameBox(dialog)) return;
    for (int id : {0x47c, 0x480}) SetDlgItemTextW(dialog, id, text.c_str());
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  }
  // Opens the folder in the file dialog first, then chooses the names there; a message the dialog shows on
  // the way (a name not found) is closed and the names are typed again.
  static std::function<void(HWND)> ChooseIn(const std::wstring& folder, const std::wstring& names) {
    return [folder, names, inFolder = false](HWND dialog) mutable {
      if (!HasNameBox(dialog)) {
        PostMessageW(dialog, WM_COMMAND, IDOK, 0);
        return;
      }
      EnterName(dialog, inFolder ? names : folder);
      inFolder = true;
    };
  }
  static int Polls() { return polls_; }

 private:
  static void CALLBACK Poll(HWND, UINT, UINT_PTR, DWORD) {
    HWND dialog = nullptr;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND hwnd, LPARAM found) CALLBACK {
          wchar_t name[32] = {};
          GetClassNameW(hwnd, name, 32);
          // A dialog behind its own modal question is disabled: the question is the one to answer.
          if (!IsWindowVisible(hwnd) || !IsWindowEnabled(hwnd) || lstrcmpW(name, L"#32770") != 0) return TRUE;
          *reinterpret_cast<HWND*>(found) = hwnd;
          return FALSE;
        },
        reinterpret_cast<LPARAM>(&dialog));
    if (!dialog) return;
    if (++polls_ > 200) {
      PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
      return;
    }
    answer_(dialog);
  }

  static inline std::function<void(HWND)> answer_;
  static inline int polls_ = 0;
  UINT_PTR timer_ = 0;
};
