#pragma once
// Part of the main window over the bench database (WineBenchDatabase.h), for the benches of one feature: the
// feature is built on main.parts and shown in form, as the main window builds it.
#include <string>

#include "shell/MainWindowFields.h"
#include "support/FeatureWindow.h"
#include "WineBenchDatabase.h"

struct WineBenchWindow {
  WineBenchWindow(int argc, wchar_t** argv) : file(WineBenchDatabaseFile(argc, argv)), main(fields, file) {}

  // Opens the bench database and shows the main form with the bounds; false, having said what to run, when the
  // database does not open.
  bool Create(const tovimo::ui::Rect& bounds) { return WineBenchDatabaseOpened(main.Create(bounds, true), file); }

  std::wstring file;
  shell::MainWindowFields fields;
  support::FeatureWindow main;
  tovimo::ui::Form& form = main.main;
};
