#pragma once
// The main window: the program's start-up object, holding every feature panel and the shared fields.
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "shell/MainWindowFields.h"
#include "shell/Sniper.h"
#include "shell/StepRunner.h"
#include "shell/TrayMenu.h"
#include "shell/settings/SettingsStore.h"

namespace shell {

class Form1 {
 public:
  explicit Form1(SettingsStore& store);
  ~Form1();

  // Creates and loads the window (Form_Load), then registers the hot keys and reads OwnNick.
  bool Form_Initialize();
  // Saves the playlist and the settings and removes the tray icon; every step runs.
  void Form_Unload();

  std::vector<Step> StartupSteps();
  std::vector<Step> ShutdownSteps();

  HWND hwnd() const { return window_; }
  MainWindowFields& fields() { return fields_; }
  Sniper& tray() { return sniper_; }
  TrayMenu* trayMenu() { return trayMenu_.get(); }
  HWND roomChooser() const { return roomChooser_; }
  HWND hadithCollectionChooser() const { return hadithChooser_; }
  HWND libraryChooser() const { return libraryChooser_; }
  HWND libraryTree() const { return libraryTree_; }
  HWND hadithTree() const { return hadithTree_; }
  HWND hadithResults() const { return hadithResults_; }

  void ShowAboutWindow(HWND owner);

 private:
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam);
  void CreateControls();
  void LayoutPages();
  void ShowPage(int index);
  void FillDefaults();
  std::wstring Address(const wchar_t* key, const wchar_t* fallback);

  SettingsStore& store_;
  MainWindowFields fields_;
  HWND window_ = nullptr;
  HWND tabs_ = nullptr;
  std::vector<HWND> pages_;
  HWND roomChooser_ = nullptr;
  HWND hideButton_ = nullptr;
  HWND aboutButton_ = nullptr;
  HWND hadithChooser_ = nullptr;
  HWND libraryChooser_ = nullptr;
  HWND libraryTree_ = nullptr;
  HWND hadithTree_ = nullptr;
  HWND hadithResults_ = nullptr;
  HWND bibleVerseList_ = nullptr;
  HWND bibleBookList_ = nullptr;
  HFONT font_ = nullptr;
  Sniper sniper_;
  std::unique_ptr<TrayMenu> trayMenu_;
};

}  // namespace shell
