#pragma once
// The about window: name and version, a dedication scrolling up inside a frame, a sound, the contact
// buttons that appear after a few seconds, and the update check.
#include <windows.h>

#include <functional>
#include <string>

#include "shell/UpdateCheck.h"

namespace shell {

struct AboutAddresses {
  std::wstring updateAddress;
  std::wstring contactPage;
};

class AboutWindow {
 public:
  // The update check ends as a failure after updateDeadlineMs, however slowly the server answers.
  explicit AboutWindow(AboutAddresses addresses, DWORD updateDeadlineMs = kUpdateDeadlineMs);
  ~AboutWindow();
  AboutWindow(const AboutWindow&) = delete;
  AboutWindow& operator=(const AboutWindow&) = delete;

  // Creates the window, hidden; `owner` may be null.
  bool Create(HWND owner);
  // Shows the window and returns when it has been closed, with `owner` disabled meanwhile.
  void RunModal();

  void CheckForUpdate();
  void OpenDownloadLink();
  void OpenContactPage();
  void ScrollAboutLabels();
  // One step of the contact buttons' appearance; returns the wait before the next one, 0 when done.
  UINT RevealNextContactButton();

  HWND hwnd() const { return window_; }
  HWND VersionLabel() const { return updateNotice_; }
  HWND LinkLabel() const { return downloadLinkLabel_; }
  HWND ContactButton(int index) const { return contact_[index]; }
  HWND ContactTitle() const { return contactTitle_; }
  int LastLabelTopTwips() const { return prayerTop_; }
  const std::wstring& DownloadLink() const { return downloadLink_; }

  // Message boxes of the window: OK only, right-aligned right-to-left text.
  std::function<void(const std::wstring& text, const std::wstring& title)> showMessage;
  // Hands an https address to the shell.
  std::function<void(const std::wstring& address)> openAddress;

 private:
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam);
  void CreateContents();
  void PlaceScrollingLabels();
  void SetHeightTwips(int twips);
  void StartSound();
  void StopSound();

  AboutAddresses addresses_;
  DWORD updateDeadlineMs_;
  HWND owner_ = nullptr;
  HWND window_ = nullptr;
  HWND frame_ = nullptr;
  HWND versionLine_ = nullptr, dedicationTitle_ = nullptr, dedications_ = nullptr, prayer_ = nullptr;
  HWND contactTitle_ = nullptr;
  HWND contact_[3] = {};
  HWND update_ = nullptr;
  HWND updateNotice_ = nullptr;
  HWND downloadLinkLabel_ = nullptr;
  int versionLineTop_ = 960, dedicationTitleTop_ = 1200, dedicationsTop_ = 1440, prayerTop_ = 5040;
  int revealStep_ = 0;
  bool soundOpen_ = false;
  std::wstring downloadLink_;
  HBRUSH background_ = nullptr;  // the classes' brush, which lives as long as they do
  HFONT font_ = nullptr;
  HFONT linkFont_ = nullptr;
};

}  // namespace shell
